/*
 * Converts textures, materials, meshes, animation clips and animator parameters between JSON and
 * live objects. Reading takes null as no asset and text as a path resolved below the context's
 * asset root; materials and clips may also be written inline as objects, and meshes may be named
 * primitives. Writing goes the other way and prefers the path over the contents. Failures are
 * thrown as FieldError, whose `where` is a slash-separated place inside the value, extended as the
 * error passes outwards.
 */
#include "engine/render/RenderCodecs.h"

#include "engine/render/AnimationClip.h"
#include "engine/render/Animator.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Resources.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"

namespace engine {

namespace {

// Returns a reference into `j`, so the JSON must outlive its use. Callers deal with null before
// coming here, which is why the message offers null although this function refuses it. `what`
// completes the sentence in the error.
const std::string& PathText(const nlohmann::json& j, const char* what) {
  if (!j.is_string() || j.get_ref<const std::string&>().empty())
    throw FieldError(std::string("expected ") + what + " or null, got " + std::string(j.type_name()));
  return j.get_ref<const std::string&>();
}

std::shared_ptr<Texture2D> TextureFrom(const nlohmann::json& j, const std::filesystem::path& root) {
  if (j.is_null()) return nullptr;
  const std::string& path = PathText(j, "a texture path");
  std::string error;
  auto tex = Resources::TextureAtPath(root, path, &error);
  if (!tex) throw FieldError("texture '" + path + "' (below " + root.string() + "): " + error);
  return tex;
}

// A texture with no asset path has nothing a scene could name, so it is written as null.
nlohmann::json TextureJson(const std::shared_ptr<Texture2D>& t) {
  if (!t || t->assetPath().empty()) return nullptr;
  return t->assetPath();
}

Color ReadColor(const nlohmann::json& j, const std::string& where) {
  if (!j.is_array() || (j.size() != 3 && j.size() != 4))
    throw FieldError("expected a colour [r, g, b, a]", where);
  // Alpha starts at 1, so [1, 0, 0] reads as opaque red. A bad third entry below "/color" is
  // reported at "/color/2".
  float c[4] = {0, 0, 0, 1};
  for (size_t i = 0; i < j.size(); ++i) {
    if (!j[i].is_number()) throw FieldError("expected a number", where + "/" + std::to_string(i));
    c[i] = j[i].get<float>();
  }
  return Color(c[0], c[1], c[2], c[3]);
}

Vector2 ReadVector2(const nlohmann::json& j, const std::string& where) {
  if (!j.is_array() || j.size() != 2 || !j[0].is_number() || !j[1].is_number())
    throw FieldError("expected [x, y]", where);
  return Vector2(j[0].get<float>(), j[1].get<float>());
}

}  // namespace

namespace detail {

std::shared_ptr<Material> MaterialFromJson(const nlohmann::json& j, const std::filesystem::path& root) {
  if (!j.is_object())
    throw FieldError("expected a material path or a material {\"shader\": ..., \"color\": ...}");
  // The shader is looked up ahead of the other entries because the material is constructed with
  // it, wherever the key stands in the object. Without the key the constructor gets null.
  const Shader* shader = nullptr;
  if (j.contains("shader")) {
    const auto& s = j["shader"];
    if (!s.is_string()) throw FieldError("expected a shader name", "/shader");
    shader = Shader::Known(s.get<std::string>());
    if (!shader)
      throw FieldError("unknown shader '" + s.get<std::string>() + "' (known: " + Shader::KnownNames() + ")",
                       "/shader");
  }
  auto m = std::make_shared<Material>(shader);
  for (const auto& [key, value] : j.items()) {
    const std::string at = "/" + key;
    try {
      // Already handled above; the empty branch keeps the key from being refused as unknown.
      if (key == "shader") {
      } else if (key == "name") {
        if (!value.is_string()) throw FieldError("expected a text", at);
        m->SetName(value.get<std::string>());
      } else if (key == "color") {
        m->SetColor(ReadColor(value, at));
      } else if (key == "mainTexture") {
        m->SetMainTexture(TextureFrom(value, root));
      } else if (key == "mainTextureOffset") {
        m->SetMainTextureOffset(ReadVector2(value, at));
      } else if (key == "mainTextureScale") {
        m->SetMainTextureScale(ReadVector2(value, at));
      } else if (key == "floats" || key == "colors" || key == "textures") {
        if (!value.is_object()) throw FieldError("expected {\"_Name\": value, ...}", at);
        for (const auto& [name, v] : value.items()) {
          const std::string vat = at + "/" + name;
          if (key == "floats") {
            if (!v.is_number()) throw FieldError("expected a number", vat);
            m->SetFloat(name, v.get<float>());
          } else if (key == "colors") {
            m->SetColor(name, ReadColor(v, vat));
          } else {
            // TextureFrom throws without a place, so the property's name is added here. Left to
            // the outer handler, the error would point at "/textures" and not say which one.
            try {
              m->SetTexture(name, TextureFrom(v, root));
            } catch (const FieldError& e) {
              throw FieldError(e.what(), vat);
            }
          }
        }
      } else {
        throw FieldError(
            "unknown material entry '" + key +
                "' (name, shader, color, mainTexture, mainTextureOffset, mainTextureScale, floats, "
                "colors, textures)",
            at);
      }
    } catch (const FieldError& e) {
      // An error that already carries a place is more exact than this key and passes unchanged;
      // one without, such as a missing mainTexture file, gets "/mainTexture".
      if (!e.where.empty()) throw;
      throw FieldError(e.what(), at);
    }
  }
  return m;
}

}  // namespace detail

void FieldCodec<std::shared_ptr<Texture2D>>::Read(const nlohmann::json& j, std::shared_ptr<Texture2D>& v,
                                                  FieldContext& ctx) {
  v = TextureFrom(j, ctx.AssetRoot());
}

nlohmann::json FieldCodec<std::shared_ptr<Texture2D>>::Write(const std::shared_ptr<Texture2D>& v,
                                                             FieldContext&) {
  return TextureJson(v);
}

// An inline object builds a new material on each read, so two fields with identical inline text do
// not share one.
void FieldCodec<std::shared_ptr<Material>>::Read(const nlohmann::json& j, std::shared_ptr<Material>& v,
                                                 FieldContext& ctx) {
  if (j.is_null()) {
    v = nullptr;
  } else if (j.is_string()) {
    const std::string& path = PathText(j, "a material path");
    std::string error;
    v = Resources::MaterialAtPath(ctx.AssetRoot(), path, &error);
    if (!v) throw FieldError("material '" + path + "': " + error);
  } else {
    v = detail::MaterialFromJson(j, ctx.AssetRoot());
  }
}

// A material with an asset path is written as that path alone, so property values changed since
// loading are not part of the output. Otherwise its properties are written inline, under the keys
// MaterialFromJson accepts.
nlohmann::json FieldCodec<std::shared_ptr<Material>>::Write(const std::shared_ptr<Material>& v,
                                                            FieldContext&) {
  if (!v) return nullptr;
  if (!v->assetPath().empty()) return v->assetPath();
  nlohmann::json j;
  if (!v->name().empty()) j["name"] = v->name();
  if (v->shader()) j["shader"] = v->shader()->name();
  nlohmann::json floats = nlohmann::json::object(), colors = nlohmann::json::object(),
                 textures = nlohmann::json::object();
  for (const auto& f : v->floats()) floats[Material::PropertyName(f.id)] = f.value;
  for (const auto& c : v->colors()) {
    const Color& x = c.value;
    // The main colour and main texture have keys of their own in the format, so they are kept out
    // of the general groups and appear once.
    if (c.id == Material::kColorId)
      j["color"] = {x.r, x.g, x.b, x.a};
    else
      colors[Material::PropertyName(c.id)] = {x.r, x.g, x.b, x.a};
  }
  for (const auto& t : v->textures()) {
    if (t.id == Material::kMainTexId) {
      j["mainTexture"] = TextureJson(t.texture);
      j["mainTextureOffset"] = {t.offset.x, t.offset.y};
      j["mainTextureScale"] = {t.scale.x, t.scale.y};
    } else {
      textures[Material::PropertyName(t.id)] = TextureJson(t.texture);
    }
  }
  if (!floats.empty()) j["floats"] = floats;
  if (!colors.empty()) j["colors"] = colors;
  if (!textures.empty()) j["textures"] = textures;
  return j;
}

void FieldCodec<std::shared_ptr<Mesh>>::Read(const nlohmann::json& j, std::shared_ptr<Mesh>& v,
                                             FieldContext& ctx) {
  if (j.is_null()) {
    v = nullptr;
    return;
  }
  const std::string& text =
      PathText(j, "a primitive name (cube, sphere, plane, quad, cylinder, capsule) or mesh path");
  // Primitive names are tried first and in any case, so "Cube" gives the shared cube and is never
  // looked up as a path.
  if (auto prim = Mesh::PrimitiveFromName(text)) {
    v = Mesh::Primitive(*prim);
    return;
  }
  std::string error;
  v = Resources::MeshAtPath(ctx.AssetRoot(), text, &error);
  if (!v)
    throw FieldError(
        "mesh '" + text +
        "' is no primitive (cube, sphere, plane, quad, cylinder, capsule) and as a path: " + error);
}

// The source is a primitive name or a path, and Read accepts both. A mesh built in code has none
// and becomes null.
nlohmann::json FieldCodec<std::shared_ptr<Mesh>>::Write(const std::shared_ptr<Mesh>& v, FieldContext&) {
  if (!v || v->source().empty()) return nullptr;
  return v->source();
}

void FieldCodec<std::shared_ptr<const AnimationClip>>::Read(const nlohmann::json& j,
                                                            std::shared_ptr<const AnimationClip>& v,
                                                            FieldContext& ctx) {
  if (j.is_null()) {
    v = nullptr;
  } else if (j.is_string()) {
    const std::string& path = PathText(j, "a clip path");
    std::string error;
    v = Resources::ClipAtPath(ctx.AssetRoot(), path, &error);
    if (!v) throw FieldError("clip '" + path + "': " + error);
  } else {
    v = AnimationClip::FromJson(j);
  }
}

nlohmann::json FieldCodec<std::shared_ptr<const AnimationClip>>::Write(
    const std::shared_ptr<const AnimationClip>& v, FieldContext&) {
  // A clip from a file stays a reference to it; one without a path is written out in full, in the
  // object form that Read hands to FromJson.
  if (!v) return nullptr;
  if (!v->assetPath.empty()) return v->assetPath;
  return v->ToJson();
}

void FieldCodec<AnimatorParameter>::Read(const nlohmann::json& j, AnimatorParameter& v, FieldContext& ctx) {
  if (!j.is_object() || !j.contains("name") || !j["name"].is_string())
    throw FieldError("expected a parameter {\"name\": ..., \"type\": \"Float\", \"value\": 0}");
  // Filled in a local and moved into `v` at the end, so a bad entry leaves the caller's parameter
  // as it was.
  AnimatorParameter p;
  p.name = j["name"].get<std::string>();
  for (const auto& [key, value] : j.items()) {
    try {
      if (key == "name") {
      } else if (key == "type") {
        FieldCodec<AnimatorParameterType>::Read(value, p.type, ctx);
      } else if (key == "value") {
        // Every parameter value is held as a float, so true is stored as 1 and false as 0. Write
        // gives the number back, not the boolean.
        if (value.is_boolean())
          p.value = value.get<bool>() ? 1.0f : 0.0f;
        else
          FieldCodec<float>::Read(value, p.value, ctx);
      } else {
        throw FieldError("unknown parameter entry '" + key + "' (name, type, value)");
      }
    } catch (const FieldError& e) {
      // Nested codecs report places relative to their own value, so the key goes in front: an
      // empty place inside "type" becomes "/type".
      throw FieldError(e.what(), "/" + key + e.where);
    }
  }
  v = std::move(p);
}

nlohmann::json FieldCodec<AnimatorParameter>::Write(const AnimatorParameter& v, FieldContext& ctx) {
  // The JSON library turns a list of pairs that each start with a string into an object, not an
  // array.
  return {
      {"name", v.name}, {"type", FieldCodec<AnimatorParameterType>::Write(v.type, ctx)}, {"value", v.value}};
}

}  // namespace engine

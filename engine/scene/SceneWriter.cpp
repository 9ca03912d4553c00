/*
 * Turns a live scene into JSON in two passes over its components' fields. The first runs the field
 * writers against a Collector, which throws the values away and notes which objects they refer to.
 * Ids are then settled: those handed in are kept, and noted objects without one get a fresh one.
 * The second pass builds the output through a Writer holding the finished id table. That order is
 * needed because a field may refer to an object further down the hierarchy, whose id must already
 * be known. Object properties at their defaults are left out.
 */
#include "engine/scene/SceneWriter.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <unordered_map>
#include <unordered_set>

#include "engine/core/Engine.h"
#include "engine/core/Registry.h"
#include "engine/platform/Debug.h"
#include "engine/scene/SceneTemplates.h"

namespace engine {

namespace {

// The shortest text that reads back as the same float, so that files stay readable ("0.1", not
// "0.10000000149011612").
nlohmann::json Number(float v) {
  // Also true for -0, which is therefore written as plain 0.0.
  if (v == 0) return 0.0;
  char buf[32];
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
  if (ec != std::errc()) return static_cast<double>(v);
  *end = '\0';
  // Parsed as a double on purpose: JSON numbers are held as doubles, and the double nearest to
  // "0.1" prints as 0.1, while a widened float would show its extra digits.
  return std::strtod(buf, nullptr);
}

// Exact, unlike Vector3's ==: a position of 1e-6 is still written.
bool Is(const Vector3& v, float x, float y, float z) {
  return v.x == x && v.y == y && v.z == z;
}

nlohmann::json Triple(const Vector3& v) {
  return nlohmann::json::array({Number(v.x), Number(v.y), Number(v.z)});
}

// Euler angles read back from a quaternion carry float noise; a ten-thousandth of a degree is far below what
// anyone places by hand, and rounding to it keeps a write of a read of a written file the same.
float Angle(float degrees) {
  // For example 89.99999 becomes 899999.9, rounds to 900000 and comes back as 90.
  float a = std::round(degrees * 1e4f) / 1e4f;
  // Rounding can reach a full turn: 359.99997 becomes 360, which is written as 0.
  if (a >= 360.0f) a -= 360.0f;
  if (a == 0) a = 0;  // no -0
  return a;
}

template <typename F>
void ForEachObject(const Scene& scene, F&& f) {
  // Depth first with an explicit stack, parents before their children. Pushing in reverse leaves
  // the first sibling on top, so roots A (with children B and C) and D are visited as A, B, C, D.
  // Both the fresh ids and the "lazy" list depend on this order.
  std::vector<const GameObject*> stack;
  for (auto it = scene.roots().rbegin(); it != scene.roots().rend(); ++it) stack.push_back(it->get());
  while (!stack.empty()) {
    const GameObject* o = stack.back();
    stack.pop_back();
    f(*o);
    for (auto it = o->children().rbegin(); it != o->children().rend(); ++it) stack.push_back(it->get());
  }
}

template <typename F>
void ForEachField(const Component& c, F&& f) {
  // Walks from the component's own type up through its bases. When a name occurs twice the most
  // derived field wins; otherwise the base's value would overwrite it in the JSON. A component
  // without type information yields no fields.
  const TypeInfo* type = c.typeInfo();
  if (!type) return;
  std::unordered_set<std::string_view> written;
  for (const TypeInfo* t = type; t; t = t->base)
    for (const auto& field : t->fields)
      if (written.insert(field.name).second) f(field);
}

// First pass: which objects the fields refer to.
class Collector final : public FieldContext {
 public:
  std::unordered_set<const GameObject*> referenced;
  GameObject* ResolveObject(std::string_view) override { return nullptr; }
  // The returned text is a placeholder, since this pass discards what the writers produce. Objects
  // outside the scene may be noted too, but they get no id because ids are handed out only while
  // walking the scene.
  std::string ReferenceTo(const GameObject* obj) override {
    referenced.insert(obj);
    return "@";
  }
  std::filesystem::path AssetRoot() const override { return {}; }
};

// The context for the second pass. Its errors are thrown as FieldError and caught in Object()
// around a single field, so a reference that cannot be written costs that field and not the whole
// scene.
class Writer final : public FieldContext {
 public:
  Writer(const Scene& scene, std::unordered_map<const GameObject*, std::string> ids)
      : scene_(scene), ids_(std::move(ids)) {}

  GameObject* ResolveObject(std::string_view reference) override {
    throw FieldError("cannot look up '@" + std::string(reference) + "' while writing");
  }
  std::string ReferenceTo(const GameObject* obj) override {
    auto it = ids_.find(obj);
    if (it == ids_.end() || obj->scene() != &scene_)
      throw FieldError("refers to '" + obj->name() + "', which is not part of this scene");
    return "@" + it->second;
  }
  std::filesystem::path AssetRoot() const override { return {}; }
  // Throws if the object has no id. Write() asks only for objects with sleeping children, which
  // the first pass marks as needing one.
  std::string IdOf(const GameObject& obj) const { return ids_.at(&obj); }

  nlohmann::json Object(const GameObject& obj) {
    nlohmann::json out = nlohmann::json::object();
    out["name"] = obj.name();
    // Present only for objects that came with an id or that need one; the others are written
    // without.
    if (auto it = ids_.find(&obj); it != ids_.end()) out["id"] = it->second;
    if (obj.tag() != "Untagged") out["tag"] = obj.tag();
    if (obj.layer() != 0) out["layer"] = obj.layer();
    if (!obj.activeSelf()) out["active"] = false;
    const Transform& t = obj.transform();
    nlohmann::json transform = nlohmann::json::object();
    if (!Is(t.localPosition(), 0, 0, 0)) transform["position"] = Triple(t.localPosition());
    const Vector3 e = t.localEulerAngles();
    // Rounded before the comparison with zero, so that a leftover of 0.00001 degrees does not
    // produce a "rotation" entry.
    const Vector3 angles(Angle(e.x), Angle(e.y), Angle(e.z));
    if (!Is(angles, 0, 0, 0)) transform["rotation"] = Triple(angles);
    if (!Is(t.localScale(), 1, 1, 1)) transform["scale"] = Triple(t.localScale());
    if (!transform.empty()) out["transform"] = std::move(transform);
    nlohmann::json components = nlohmann::json::array();
    for (const auto& c : obj.components()) {
      const TypeInfo* type = c->typeInfo();
      if (!type || !type->create) {
        Debug::LogWarning("writing '{}': a component of a type that scene files cannot make was left out",
                          obj.name());
        continue;
      }
      nlohmann::json comp = nlohmann::json::object();
      comp["type"] = type->name;
      auto* b = dynamic_cast<const Behaviour*>(c.get());
      // Only the disabled state is recorded here. A type with its own field called "enabled"
      // leaves it to the field loop below.
      if (b && !b->enabled() && !type->FindField("enabled")) comp["enabled"] = false;
      ForEachField(*c, [&](const FieldInfo& f) {
        try {
          // The right side of an assignment is evaluated first, so a writer that throws leaves no
          // empty entry under the field's name.
          comp[f.name] = f.write(*c, *this);
        } catch (const std::exception& e) {
          Debug::LogWarning("writing '{}': {}.{} left out: {}", obj.name(), type->name, f.name, e.what());
        }
      });
      components.push_back(std::move(comp));
    }
    if (!components.empty()) out["components"] = std::move(components);
    nlohmann::json children = nlohmann::json::array();
    for (const auto& child : obj.children()) children.push_back(Object(*child));
    if (!children.empty()) out["children"] = std::move(children);
    return out;
  }

 private:
  const Scene& scene_;
  std::unordered_map<const GameObject*, std::string> ids_;
};

// Replaces each byte other than ASCII letters, digits, '_', '-' and '.' with '_', so "Main Camera"
// gives "Main_Camera". Different names can end up the same; Write() tells them apart with a
// number.
std::string IdFromName(std::string_view name) {
  std::string out;
  for (char c : name) {
    const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                       c == '_' || c == '-' || c == '.';
    out += plain ? c : '_';
  }
  return out.empty() ? "object" : out;
}

}  // namespace

nlohmann::json SceneWriter::Write(const Scene& scene, const SceneIds* ids, const SceneTemplates* templates) {
  std::unordered_map<const GameObject*, std::string> byObject;
  std::unordered_set<std::string> used;
  if (ids)
    for (const auto& [id, ref] : *ids) {
      // Reserved even if the object is gone or has moved to another scene, so a fresh id never
      // reuses one from the file.
      used.insert(id);
      if (GameObject* obj = ref.get(); obj && obj->scene() == &scene) byObject.emplace(obj, id);
    }
  Collector collector;
  ForEachObject(scene, [&](const GameObject& obj) {
    for (const auto& c : obj.components())
      ForEachField(*c, [&](const FieldInfo& f) {
        try {
          (void)f.write(*c, collector);
        } catch (const std::exception&) {
          // Reported by the real pass.
        }
      });
    // An object whose children still sleep is named in the "lazy" list, so it needs an id.
    if (obj.childrenAsleep()) collector.referenced.insert(&obj);
  });
  // Fresh ids in hierarchy order, so that the same scene always gets the same ones.
  ForEachObject(scene, [&](const GameObject& obj) {
    if (!collector.referenced.count(&obj) || byObject.count(&obj)) return;
    const std::string base = IdFromName(obj.name());
    std::string id = base;
    // Two referred objects named "Door" get "Door" and "Door_2"; if "Door_2" is already taken, the
    // second gets "Door_3".
    for (int n = 2; used.count(id); ++n) id = base + "_" + std::to_string(n);
    used.insert(id);
    byObject.emplace(&obj, id);
  });

  Writer writer(scene, std::move(byObject));
  nlohmann::json out = nlohmann::json::object();
  out["name"] = scene.name;
  nlohmann::json objects = nlohmann::json::array();
  for (const auto& root : scene.roots()) objects.push_back(writer.Object(*root));
  out["objects"] = std::move(objects);
  nlohmann::json lazy = nlohmann::json::array();
  ForEachObject(scene, [&](const GameObject& obj) {
    if (obj.childrenAsleep()) lazy.push_back(writer.IdOf(obj));
  });
  if (!lazy.empty()) out["lazy"] = std::move(lazy);
  if (templates && !templates->Names().empty()) {
    nlohmann::json list = nlohmann::json::object();
    // Templates are copied from their stored source, not rebuilt from objects in the scene.
    for (const std::string& name : templates->Names()) list[name] = *templates->Source(name);
    out["templates"] = std::move(list);
  }
  return out;
}

}  // namespace engine

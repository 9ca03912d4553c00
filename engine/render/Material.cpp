/*
 * Stores a material's floats, colours and textures in small lists keyed by property number. Names
 * become numbers through one process-wide table, and the setters overwrite an existing entry or
 * append a new one. Getters fall back to a default without adding an entry, so HasProperty
 * reflects only what was set.
 */
#include "engine/render/Material.h"

#include <deque>
#include <functional>
#include <unordered_map>

#include "engine/render/Shader.h"

namespace engine {

namespace {

struct NameHash {
  using is_transparent = void;
  size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

// A number is the name's index in the deque. The constructor's order matters: "_Color" must get 0
// and "_MainTex" 1 to match kColorId and kMainTexId.
struct PropertyNames {
  std::unordered_map<std::string, int, NameHash, std::equal_to<>> ids;
  std::deque<std::string> names;  // stable references for PropertyName
  PropertyNames() {
    Intern("_Color");
    Intern("_MainTex");
  }
  int Intern(std::string_view name) {
    auto it = ids.find(name);
    if (it != ids.end()) return it->second;
    const int id = static_cast<int>(names.size());
    names.emplace_back(name);
    ids.emplace(std::string(name), id);
    return id;
  }
};

PropertyNames& Names() {
  static PropertyNames names;
  return names;
}

// A linear scan that gives null when the number is absent. It deduces constness from the list, so
// const getters get a const pointer.
template <typename V>
auto* FindById(V& values, int id) {
  for (auto& v : values)
    if (v.id == id) return &v;
  return static_cast<decltype(&values[0])>(nullptr);
}

}  // namespace

// A null shader falls back to "Standard". White is set at once because an unset colour reads as
// clear black.
Material::Material(const Shader* shader) : shader_(shader ? shader : Shader::Find("Standard")) {
  SetColor(kColorId, Color::white());
}

int Material::PropertyToID(std::string_view name) {
  return Names().Intern(name);
}

const std::string& Material::PropertyName(int id) {
  static const std::string unknown;
  auto& n = Names().names;
  return id >= 0 && static_cast<size_t>(id) < n.size() ? n[static_cast<size_t>(id)] : unknown;
}

void Material::SetFloat(int id, float v) {
  if (auto* f = FindById(floats_, id))
    f->value = v;
  else
    floats_.push_back({id, v});
}

float Material::GetFloat(int id) const {
  const auto* f = FindById(floats_, id);
  return f ? f->value : 0.0f;
}

void Material::SetColor(int id, const Color& c) {
  if (auto* v = FindById(colors_, id))
    v->value = c;
  else
    colors_.push_back({id, c});
}

Color Material::GetColor(int id) const {
  const auto* v = FindById(colors_, id);
  return v ? v->value : Color::clear();
}

// Setting only an offset or scale also creates the entry, with no texture, and HasProperty is true
// from then on. The reference lasts only until the next entry is appended, so callers use it at
// once.
Material::TextureValue& Material::TextureSlot(int id) {
  if (auto* t = FindById(textures_, id)) return *t;
  textures_.push_back(TextureValue{id, nullptr});
  return textures_.back();
}

void Material::SetTexture(int id, std::shared_ptr<Texture2D> t) {
  TextureSlot(id).texture = std::move(t);
}

const std::shared_ptr<Texture2D>& Material::GetTexture(int id) const {
  // A lasting empty pointer, so that a reference can be returned when nothing is set.
  static const std::shared_ptr<Texture2D> none;
  const auto* t = FindById(textures_, id);
  return t ? t->texture : none;
}

void Material::SetTextureOffset(int id, const Vector2& o) {
  TextureSlot(id).offset = o;
}

Vector2 Material::GetTextureOffset(int id) const {
  const auto* t = FindById(textures_, id);
  return t ? t->offset : Vector2(0, 0);
}

void Material::SetTextureScale(int id, const Vector2& s) {
  TextureSlot(id).scale = s;
}

Vector2 Material::GetTextureScale(int id) const {
  const auto* t = FindById(textures_, id);
  // The default is 1, not 0, to match a new TextureValue and leave the texture unscaled.
  return t ? t->scale : Vector2(1, 1);
}

// Searches the table directly rather than through PropertyToID, so asking about an unknown name
// does not add it.
bool Material::HasProperty(std::string_view name) const {
  auto& ids = Names().ids;
  auto it = ids.find(name);
  return it != ids.end() && HasProperty(it->second);
}

bool Material::HasProperty(int id) const {
  return FindById(floats_, id) || FindById(colors_, id) || FindById(textures_, id);
}

}  // namespace engine

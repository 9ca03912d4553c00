/*
 * Maps shader names to single `Shader` objects in a table built on first use and seeded with the
 * built-in names. `Find` and `Known` look a name up, differing only in the warning, and `Add`
 * extends the table. Nothing here removes an entry, which is what lets callers keep the raw
 * pointers.
 */
#include "engine/render/Shader.h"

#include <functional>
#include <memory>
#include <set>
#include <unordered_map>

#include "engine/platform/Debug.h"

namespace engine {

namespace {

// `is_transparent`, together with `std::equal_to<>` in the map, allows lookup by string_view
// without a temporary string.
struct NameHash {
  using is_transparent = void;
  size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

// The programs every backend provides; the game's materials and image effects name these.
constexpr std::string_view kBuiltIn[] = {
    "Standard",
    "Unlit/Color",
    "Unlit/Texture",
    "Unlit/Transparent",
    "Sprites/Default",
    "UI/Default",
    "Water",
    "Particles/Additive",
    "Particles/Alpha Blended",
    "GUI/Text Shader",
    "Hidden/Grayscale",
    "Hidden/Blur",
    "Hidden/BlitCopy",
    "Hidden/Fade",
    "ClayShader/Clay",
};

struct ShaderTable {
  // Each shader is held by pointer because `Shader` cannot be copied or moved, and so its address
  // stays put when the map grows.
  std::unordered_map<std::string, std::unique_ptr<Shader>, NameHash, std::equal_to<>> byName;
  std::set<std::string, std::less<>> warned;
  ShaderTable() {
    for (std::string_view n : kBuiltIn)
      byName.emplace(std::string(n), std::make_unique<Shader>(std::string(n)));
  }
};

ShaderTable& Table() {
  static ShaderTable table;
  return table;
}

}  // namespace

const Shader* Shader::Find(std::string_view name) {
  ShaderTable& t = Table();
  auto it = t.byName.find(name);
  if (it != t.byName.end()) return it->second.get();
  // The `warned` set keeps a name asked for every frame from filling the log.
  if (t.warned.find(name) == t.warned.end()) {
    t.warned.emplace(name);
    Debug::LogWarning("Shader::Find: no shader named '{}'", name);
  }
  return nullptr;
}

const Shader* Shader::Known(std::string_view name) {
  ShaderTable& t = Table();
  auto it = t.byName.find(name);
  return it == t.byName.end() ? nullptr : it->second.get();
}

std::string Shader::KnownNames() {
  // The map has no order, so the names pass through a set to make the text the same on every run.
  std::set<std::string> sorted;
  for (const auto& [name, shader] : Table().byName) sorted.insert(name);
  std::string out;
  for (const auto& n : sorted) out += (out.empty() ? "" : ", ") + n;
  return out;
}

const Shader* Shader::Add(std::string_view name) {
  ShaderTable& t = Table();
  auto it = t.byName.find(name);
  if (it != t.byName.end()) return it->second.get();
  auto [ins, ok] = t.byName.emplace(std::string(name), std::make_unique<Shader>(std::string(name)));
  return ins->second.get();
}

void Shader::ResetWarnings() {
  Table().warned.clear();
}

}  // namespace engine

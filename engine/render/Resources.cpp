/*
 * Loads textures, materials, meshes and clips from disk and hands out shared pointers to one
 * cached object per file. The path functions share a pattern: build a key, return the cached entry
 * if there is one, otherwise read the file, label the result with its path and store it.
 * `LoadTexture` sits on top with a second cache by resource name, and it alone uses the stored
 * root; the others take theirs as an argument.
 */
#include "engine/render/Resources.h"

#include <fstream>
#include <map>

#include <nlohmann/json.hpp>

#include "engine/core/JsonText.h"
#include "engine/platform/Debug.h"
#include "engine/platform/RegularFile.h"
#include "engine/render/AnimationClip.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderCodecs.h"
#include "engine/render/Texture2D.h"

namespace engine {

namespace {

struct Cache {
  std::filesystem::path root;
  // The `std::less<>` lets `find` take a string_view without building a string. Several names may
  // point at the same texture.
  std::map<std::string, std::shared_ptr<Texture2D>, std::less<>> texturesByName;
  std::map<std::string, std::shared_ptr<Texture2D>> textures;
  std::map<std::string, std::shared_ptr<Material>> materials;
  std::map<std::string, std::shared_ptr<Mesh>> meshes;
  std::map<std::string, std::shared_ptr<const AnimationClip>> clips;
};

Cache& C() {
  static Cache cache;
  return cache;
}

// Normalises by text alone, without touching the disk, so "textures/./a.png" and "textures/a.png"
// under one root give the same key. The key doubles as the file name to open.
std::string Key(const std::filesystem::path& root, std::string_view path) {
  return (root / std::filesystem::path(path)).lexically_normal().string();
}

// `error` may be null. It is written only on failure, with either the reading problem or the
// parsing problem.
bool ReadJson(const std::filesystem::path& file, nlohmann::json& out, std::string* error) {
  std::string text, why;
  if (!ReadRegularFile(file, kMaxSceneFileBytes, text, why)) {
    if (error) *error = why;
    return false;
  }
  JsonTextProblem problem;
  if (!ParseJsonText(text, out, problem)) {
    if (error) *error = "bad JSON: " + problem.Describe();
    return false;
  }
  return true;
}

}  // namespace

void Resources::SetRoot(std::filesystem::path root) {
  C().root = std::move(root);
}

const std::filesystem::path& Resources::root() {
  return C().root;
}

// Tries "lock" as textures/lock.png, textures/lock.jpg and textures/lock, then as a path below the
// root. A candidate that exists but cannot be decoded does not end the search.
std::shared_ptr<Texture2D> Resources::LoadTexture(std::string_view name) {
  Cache& c = C();
  if (auto it = c.texturesByName.find(name); it != c.texturesByName.end()) return it->second;
  const std::filesystem::path dir = c.root / "textures";
  std::shared_ptr<Texture2D> tex;
  // This text survives to the warning unless a file was found and failed to load, in which case
  // the loader's reason replaces it.
  std::string error = "no such file";
  for (const std::string& candidate :
       {std::string(name) + ".png", std::string(name) + ".jpg", std::string(name)}) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(dir / candidate, ec)) continue;
    tex = TextureAtPath(c.root, "textures/" + candidate, &error);
    if (tex) break;
  }
  // The interface pictures live in their own folder, named from the content folder ("ui/lock.png").
  if (!tex) {
    std::error_code ec;
    const std::filesystem::path inContent = std::filesystem::path(name).lexically_normal();
    // After normalising, a path that climbs out of the root has its ".." in front: "a/../../x.png"
    // becomes "../x.png" and is refused here.
    if (!inContent.empty() && inContent.is_relative() && *inContent.begin() != ".." &&
        std::filesystem::is_regular_file(c.root / inContent, ec))
      tex = TextureAtPath(c.root, name, &error);
  }
  if (!tex) {
    Debug::LogWarning("Resources: texture '{}' not found in {} ({}); using a magenta stand-in", name,
                      dir.string(), error);
    tex = Texture2D::StandIn(std::string(name));
  }
  c.texturesByName.emplace(std::string(name), tex);
  return tex;
}

std::shared_ptr<Texture2D> Resources::TextureAtPath(const std::filesystem::path& root, std::string_view path,
                                                    std::string* error) {
  Cache& c = C();
  const std::string key = Key(root, path);
  // "a" and "a.png" both lead to textures/a.png, so they meet here and share one texture.
  if (auto it = c.textures.find(key); it != c.textures.end()) return it->second;
  auto tex = Texture2D::LoadFile(key, error);
  // Failures are not cached: the next call for this path tries the file again.
  if (!tex) return nullptr;
  tex->SetName(std::filesystem::path(path).stem().string());
  tex->SetAssetPath(std::string(path));
  c.textures.emplace(key, tex);
  return tex;
}

std::shared_ptr<Material> Resources::MaterialAtPath(const std::filesystem::path& root, std::string_view path,
                                                    std::string* error) {
  Cache& c = C();
  const std::string key = Key(root, path);
  if (auto it = c.materials.find(key); it != c.materials.end()) return it->second;
  nlohmann::json j;
  if (!ReadJson(key, j, error)) return nullptr;
  std::shared_ptr<Material> m;
  try {
    m = detail::MaterialFromJson(j, root);
  } catch (const FieldError& e) {
    // Puts the place of the fault before the message when it is known, as in "where: what".
    if (error) *error = (e.where.empty() ? std::string() : e.where + ": ") + e.what();
    return nullptr;
  }
  // A name given in the JSON wins; otherwise "mats/red.json" is named "red".
  if (m->name().empty()) m->SetName(std::filesystem::path(path).stem().string());
  m->SetAssetPath(std::string(path));
  c.materials.emplace(key, m);
  return m;
}

std::shared_ptr<Mesh> Resources::MeshAtPath(const std::filesystem::path& root, std::string_view path,
                                            std::string* error) {
  Cache& c = C();
  const std::string key = Key(root, path);
  if (auto it = c.meshes.find(key); it != c.meshes.end()) return it->second;
  auto mesh = Mesh::LoadObj(key, error);
  if (!mesh) return nullptr;
  mesh->SetSource(std::string(path));
  c.meshes.emplace(key, mesh);
  return mesh;
}

std::shared_ptr<const AnimationClip> Resources::ClipAtPath(const std::filesystem::path& root,
                                                           std::string_view path, std::string* error) {
  Cache& c = C();
  const std::string key = Key(root, path);
  if (auto it = c.clips.find(key); it != c.clips.end()) return it->second;
  nlohmann::json j;
  if (!ReadJson(key, j, error)) return nullptr;
  // Held as non-const so that the path can be set before the clip is shared as const.
  std::shared_ptr<AnimationClip> clip;
  try {
    clip = AnimationClip::FromJson(j);
  } catch (const FieldError& e) {
    if (error) *error = (e.where.empty() ? std::string() : e.where + ": ") + e.what();
    return nullptr;
  }
  clip->assetPath = std::string(path);
  c.clips.emplace(key, clip);
  return clip;
}

void Resources::Clear() {
  Cache& c = C();
  // The root goes too, so `SetRoot` has to come before the next `LoadTexture`; with an empty root,
  // paths are relative to the working directory.
  c.root.clear();
  c.texturesByName.clear();
  c.textures.clear();
  c.materials.clear();
  c.meshes.clear();
  c.clips.clear();
}

}  // namespace engine

#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class Texture2D;
class Material;
class Mesh;
class AnimationClip;

/// Assets of the content folder, loaded once and shared. `Load<Texture2D>("name")` finds
/// `textures/name.png` (or the name as given, with its own extension); the *AtPath functions take paths
/// below the content folder, as scene files give them.
class Resources {
 public:
  /// The content folder (set when the render subsystem is installed).
  static void SetRoot(std::filesystem::path root);
  static const std::filesystem::path& root();

  template <typename T>
  static std::shared_ptr<T> Load(std::string_view name);

  /// A texture by resource name (under textures/, or a picture path from the content folder such as
  /// "ui/lock.png"). A missing or unreadable one gives a warning (once per name) and the 1x1
  /// magenta stand-in, so the game goes on.
  static std::shared_ptr<Texture2D> LoadTexture(std::string_view name);
  /// Null with `error` set when the file is missing or cannot be read.
  static std::shared_ptr<Texture2D> TextureAtPath(const std::filesystem::path& root, std::string_view path,
                                                  std::string* error);
  static std::shared_ptr<Material> MaterialAtPath(const std::filesystem::path& root, std::string_view path,
                                                  std::string* error);
  static std::shared_ptr<Mesh> MeshAtPath(const std::filesystem::path& root, std::string_view path,
                                          std::string* error);
  static std::shared_ptr<const AnimationClip> ClipAtPath(const std::filesystem::path& root,
                                                         std::string_view path, std::string* error);
  /// Forgets every loaded asset (a fresh engine); assets still in use stay alive with their users.
  static void Clear();
};

template <>
inline std::shared_ptr<Texture2D> Resources::Load<Texture2D>(std::string_view name) {
  return LoadTexture(name);
}

}  // namespace engine

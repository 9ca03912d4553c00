#pragma once
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/ScenePlan.h"

namespace engine {

class Engine;
class GameObject;
class Transform;

/// The named templates of a scene file and its includes: each copy is built afresh from the template's JSON.
class SceneTemplates {
 public:
  SceneTemplates(SceneFiles files, std::vector<ScenePlan> plans, std::filesystem::path assetRoot);

  bool Has(std::string_view name) const { return index_.find(name) != index_.end(); }
  std::vector<std::string> Names() const;

  /// Builds a copy of template `name` into the running scene (under `parent` when given), at `position` and
  /// `rotation` (world values) when given. References between the template's own objects point into the copy;
  /// other ids are looked up in `sceneIds`. The copy gets Awake and OnEnable only once it is complete. Null,
  /// with `error` saying why, when there is no such template or one of its values cannot be used now (a scene
  /// object it names is gone).
  GameObject* Instantiate(Engine& engine, std::string_view name, const Vector3* position,
                          const Quaternion* rotation, Transform* parent, const SceneIds& sceneIds,
                          std::string& error) const;

  /// Builds every template once into a scratch scene, to find values that cannot be used while the scene that
  /// holds them is still loading. The first problem found, if any.
  std::optional<SceneFileError> Check(Engine& engine, const SceneIds& sceneIds) const;

  /// The template as written in its file; null when there is none of that name.
  const nlohmann::json* Source(std::string_view name) const;
  const SceneFiles& files() const { return files_; }

 private:
  SceneFiles files_;
  std::vector<ScenePlan> plans_;
  std::map<std::string, size_t, std::less<>> index_;
  std::filesystem::path assetRoot_;
};

}  // namespace engine

#pragma once
#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/core/Subsystem.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/scene/AsyncOperation.h"
#include "engine/scene/BuildList.h"
#include "engine/scene/CallbackList.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/ScenePlan.h"

namespace engine {

class Engine;
class GameObject;
class Scene;
class SceneTemplates;
class Transform;

/// Which scene runs: loads the scenes of the build list by index or by name, at the end of the frame or
/// spread over several frames, keeps the running scene's ids and templates, and tells listeners when a scene
/// has loaded. A load that fails leaves the running scene as it was and logs the loader's message. Objects
/// marked DontDestroyOnLoad are not touched by any load.
class SceneManager final : public Subsystem {
 public:
  SceneManager(Engine& engine, std::filesystem::path contentDir);
  ~SceneManager() override;
  SceneManager(const SceneManager&) = delete;
  SceneManager& operator=(const SceneManager&) = delete;

  /// The current engine's manager; null when the engine's runtime was not installed.
  static SceneManager* Current();

  /// Switches to the scene at the end of this frame. False (and logged) when the build list has no such
  /// scene; a scene that then fails to load is logged and the running one stays.
  static bool LoadScene(int buildIndex);
  static bool LoadScene(std::string_view name);
  /// Loads the scene over the next frames while the running one goes on, and switches to it by itself at the
  /// end of the frame in which it is complete. Null (and logged) when the build list has no such scene; when
  /// the load fails the operation ends with its error() and no switch happens. A later load request replaces
  /// this one, which then ends with an error.
  static std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex);
  static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name);
  /// Loads the running scene again from its file at the end of this frame: fresh objects, Awake again.
  static void ReloadScene();
  /// The running scene (name, buildIndex); before any load, an empty scene with build index -1.
  static Scene& GetActiveScene();
  static int sceneCountInBuildSettings();
  /// A copy of the running scene's template `name`, built from its file into the running scene at that pose
  /// (world values), under `parent` when given. Null (and logged) when there is no such template or it names
  /// a scene object that is gone.
  static GameObject* InstantiateTemplate(std::string_view name, const Vector3& position,
                                         const Quaternion& rotation, Transform* parent = nullptr);
  static GameObject* InstantiateTemplate(std::string_view name, Transform* parent = nullptr);

  /// Loads and runs the scene at once instead of at the end of the frame (the game's first scene, tests). The
  /// loader's message when it fails (also logged); the running scene then stays.
  std::optional<std::string> LoadNow(const SceneSource& source);
  /// Loads the scene at the end of this frame, replacing any load requested before.
  void Request(SceneSource source);
  /// Loads the scene over the next frames, replacing any load requested before.
  std::shared_ptr<AsyncOperation> RequestAsync(SceneSource source);

  /// The scene of the build list at that index or of that name; empty with `error` set when there is none.
  std::optional<SceneSource> SourceFor(int buildIndex, std::string& error);
  std::optional<SceneSource> SourceFor(std::string_view name, std::string& error);
  /// A build list name, or the path of a scene file (anything ending in ".json"); a file that is in the build
  /// list gets that entry's name and index.
  std::optional<SceneSource> SourceForArgument(std::string_view nameOrPath, std::string& error);

  /// See InstantiateTemplate; position and rotation may be missing (the template's own).
  GameObject* Instantiate(std::string_view templateName, const Vector3* position, const Quaternion* rotation,
                          Transform* parent);
  /// The running scene's object with that id in its file (without the '@'), or null.
  GameObject* FindById(std::string_view id) const;
  /// The running scene as a scene file: every object, its components and field values, and the templates.
  nlohmann::json SaveScene() const;

  /// The build list, read at first use; null (and logged once) when it cannot be read.
  const BuildList* buildList();
  /// How many objects (or components' fields) an asynchronous load handles per frame.
  void SetAsyncBudget(size_t perFrame) { asyncBudget_ = perFrame > 0 ? perFrame : 1; }
  bool loading() const { return pending_ != nullptr; }
  const std::filesystem::path& contentDir() const { return contentDir_; }

  /// Called after each switch, once the new scene's objects have had Awake and OnEnable (before their Start).
  CallbackList<Scene&> sceneLoaded;

  void OnEndOfFrame() override;

 private:
  struct Pending {
    SceneSource source;
    std::shared_ptr<AsyncOperation> op;  // null for a load at the end of the frame
    std::unique_ptr<SceneLoader> loader;
  };
  void Replace(std::unique_ptr<Pending> next);
  void Activate(SceneLoader& loader, AsyncOperation* op);
  // Wakes the children of the running scene's lazy objects that are still shown once its first frame has
  // run; those it hid wake when next shown.
  void WakeLazyStillShown();

  Engine& engine_;
  std::filesystem::path contentDir_;
  std::optional<BuildList> buildList_;
  bool buildListRead_ = false;
  std::string buildListError_;
  std::unique_ptr<Pending> pending_;
  std::optional<SceneSource> activeSource_;
  SceneIds ids_;
  std::shared_ptr<SceneTemplates> templates_;
  std::vector<Ref<GameObject>> lazy_;  // the running scene's lazy objects, until its first frame has run
  int64_t lazySince_ = 0;              // the frame before the scene's first
  size_t asyncBudget_ = 256;
};

}  // namespace engine

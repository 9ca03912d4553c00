#pragma once
#include <cstddef>
#include <filesystem>
#include <limits>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/scene/ScenePlan.h"

namespace engine {

class Engine;
class Scene;
class SceneBuilder;
class SceneTemplates;

/// Where a scene comes from: a file (the build list's scenes, a path given on the command line) or JSON text
/// (tests and tools).
struct SceneSource {
  std::filesystem::path file;  ///< empty for a scene given as text
  std::string text;
  /// The build list's name for the scene; the file's own "name" must then agree. Empty outside the build
  /// list.
  std::string name;
  /// The scene's name when neither the build list nor the file gives one.
  std::string defaultName;
  int buildIndex = -1;
  /// Where the includes of a text scene are found (default: the content folder's scenes/).
  std::filesystem::path baseDir;
  /// How messages name a text scene.
  std::string display = "<text>";

  static SceneSource File(std::filesystem::path file, std::string name = {}, int buildIndex = -1);
  static SceneSource Text(std::string text, std::string defaultName = "Untitled",
                          std::filesystem::path baseDir = {});
};

/// Loads one scene file with its includes into a scene that is not running yet, all or nothing: first the
/// files are read, parsed and checked against the registry, then the objects are made, then every field is
/// set (so references may point forward), then the templates are tried out. Work can be spread over frames
/// with Step; on any problem the load stops with one message naming the file and the JSON pointer, and
/// whatever was made is discarded without a hook having run.
class SceneLoader {
 public:
  static constexpr size_t kAll = std::numeric_limits<size_t>::max();
  /// How deep objects may nest in a scene file (a root object is at depth 1).
  static constexpr size_t kMaxObjectDepth = 256;

  SceneLoader(Engine& engine, SceneSource source, std::filesystem::path contentDir);
  ~SceneLoader();
  SceneLoader(const SceneLoader&) = delete;
  SceneLoader& operator=(const SceneLoader&) = delete;

  /// Does the next part of the load: reading and checking the files takes one whole step; after that a step
  /// makes up to `budget` objects or sets the fields of up to `budget` components. True once the load has
  /// ended, built or failed.
  bool Step(size_t budget);
  /// The whole load at once; true when the scene is built.
  bool Run();

  /// From 0 to 0.95 while loading (the switch to the scene makes it 1); never falls.
  float progress() const { return progress_; }
  bool done() const { return stage_ == Stage::Done || stage_ == Stage::Failed; }
  bool failed() const { return stage_ == Stage::Failed; }
  /// Why the load failed: "scene '<file>': <pointer>: <what>".
  const std::string& error() const { return error_; }
  const SceneSource& source() const { return source_; }

  /// After a successful load: the scene (not running yet), its objects by id and its templates.
  std::unique_ptr<Scene> TakeScene();
  SceneIds TakeIds() { return std::move(ids_); }
  std::shared_ptr<SceneTemplates> TakeTemplates() { return std::move(templates_); }
  /// The objects named in the scene's "lazy" lists, whose children were made asleep.
  std::vector<Ref<GameObject>> TakeLazy() { return std::move(lazy_); }

 private:
  enum class Stage { Plan, Create, Read, Check, Done, Failed };
  struct TypeEntry {
    const TypeInfo* type = nullptr;
    std::unordered_map<std::string_view, const FieldInfo*> fields;
  };

  void Plan();
  uint32_t OpenFile(const std::filesystem::path& path, std::filesystem::path dir, std::string display,
                    const std::string* text);
  void PlanFile(uint32_t file, bool isScene);
  void PlanIncludes(uint32_t file, const nlohmann::json& includes);
  void PlanObject(ScenePlan& plan, const nlohmann::json& node, uint32_t file, int32_t parent, uint32_t slot,
                  size_t depth);
  void PlanComponents(ScenePlan& plan, uint32_t object, const nlohmann::json& list);
  void PlanLazy();
  SceneFiles TemplateFiles() const;
  const TypeEntry* TypeFor(std::string_view name);
  std::string DisplayPath(const std::filesystem::path& path) const;

  Engine& engine_;
  SceneSource source_;
  std::filesystem::path contentDir_;
  Stage stage_ = Stage::Plan;
  float progress_ = 0;
  std::string error_;

  SceneFiles files_;
  std::vector<std::filesystem::path> fileDirs_;      // where each file's includes are found
  std::vector<std::filesystem::path> includeStack_;  // the files being planned, for circular includes
  std::vector<uint32_t> includeStackFiles_;
  std::set<std::filesystem::path> planned_;  // every file planned so far, each planned once
  std::string includedBy_;                   // while opening an included file: who included it, for messages
  ScenePlan plan_;
  std::vector<ScenePlan> templatePlans_;
  std::unordered_map<std::string_view, uint32_t> templateFiles_;
  std::unordered_map<std::string_view, std::unique_ptr<TypeEntry>> types_;
  std::string sceneName_;
  struct LazyEntry {
    uint32_t file;
    const nlohmann::json* list;
  };
  std::vector<LazyEntry> lazyLists_;
  std::vector<Ref<GameObject>> lazy_;

  std::unique_ptr<Scene> scene_;
  std::unique_ptr<SceneBuilder> builder_;
  size_t cursor_ = 0;
  SceneIds ids_;
  std::shared_ptr<SceneTemplates> templates_;
};

}  // namespace engine

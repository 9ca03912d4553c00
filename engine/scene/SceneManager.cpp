/*
 * Picks a scene from the build list or a path, loads it through a SceneLoader and switches the
 * engine to it. The static calls find the current engine's manager and turn an index or name into
 * a SceneSource, which waits as the one pending request until OnEndOfFrame handles it. A plain
 * request is loaded whole there, while an asynchronous one advances by one budgeted step per
 * frame. Both end in Activate, which replaces the ids, templates and source that lookups, template
 * copies, saving and reloading then use.
 */
#include "engine/scene/SceneManager.h"

#include <system_error>

#include "engine/core/Engine.h"
#include "engine/platform/Debug.h"
#include "engine/scene/SceneTemplates.h"
#include "engine/scene/SceneWriter.h"

namespace engine {

namespace {
// Shared guard of the static calls: the missing manager is logged here, so callers only return
// their own empty result.
SceneManager* Required() {
  SceneManager* m = SceneManager::Current();
  if (!m) Debug::LogError("no scene manager: the engine's runtime is not installed");
  return m;
}

bool EndsWith(std::string_view s, std::string_view suffix) {
  // The size test must come first: with a shorter `s` the unsigned subtraction would wrap and
  // substr would throw. For "a.json" and ".json" the sizes are 6 and 5, so the text from position
  // 1 is compared.
  return s.size() >= suffix.size() && s.substr(s.size() - suffix.size()) == suffix;
}
}  // namespace

SceneManager::SceneManager(Engine& engine, std::filesystem::path contentDir)
    : engine_(engine), contentDir_(std::move(contentDir)) {}

SceneManager::~SceneManager() {
  // Code elsewhere may still hold the shared operation, so it is ended with an error rather than
  // left looking as if it were in progress.
  if (pending_ && pending_->op) pending_->op->Finish("the engine stopped before the scene was loaded");
}

SceneManager* SceneManager::Current() {
  Engine* e = Engine::CurrentOrNull();
  return e ? e->GetSubsystem<SceneManager>() : nullptr;
}

// True means only that the request was stored; the file is not opened until OnEndOfFrame, so a
// broken scene file shows up later, in the log.
bool SceneManager::LoadScene(int buildIndex) {
  SceneManager* m = Required();
  if (!m) return false;
  std::string error;
  auto source = m->SourceFor(buildIndex, error);
  if (!source) {
    Debug::LogError("LoadScene: {}", error);
    return false;
  }
  m->Request(std::move(*source));
  return true;
}

bool SceneManager::LoadScene(std::string_view name) {
  SceneManager* m = Required();
  if (!m) return false;
  std::string error;
  auto source = m->SourceFor(name, error);
  if (!source) {
    Debug::LogError("LoadScene: {}", error);
    return false;
  }
  m->Request(std::move(*source));
  return true;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex) {
  SceneManager* m = Required();
  if (!m) return nullptr;
  std::string error;
  auto source = m->SourceFor(buildIndex, error);
  if (!source) {
    Debug::LogError("LoadSceneAsync: {}", error);
    return nullptr;
  }
  return m->RequestAsync(std::move(*source));
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name) {
  SceneManager* m = Required();
  if (!m) return nullptr;
  std::string error;
  auto source = m->SourceFor(name, error);
  if (!source) {
    Debug::LogError("LoadSceneAsync: {}", error);
    return nullptr;
  }
  return m->RequestAsync(std::move(*source));
}

void SceneManager::ReloadScene() {
  SceneManager* m = Required();
  if (!m) return;
  if (!m->activeSource_) {
    Debug::LogWarning("ReloadScene: the running scene was not loaded from a file");
    return;
  }
  // Passes a copy of the source, since Activate overwrites activeSource_ when the reload
  // completes.
  m->Request(*m->activeSource_);
}

Scene& SceneManager::GetActiveScene() {
  return Engine::Current().activeScene();
}

// Gives 0 both without a manager and when the build list cannot be read.
int SceneManager::sceneCountInBuildSettings() {
  SceneManager* m = Required();
  const BuildList* list = m ? m->buildList() : nullptr;
  return list ? list->size() : 0;
}

GameObject* SceneManager::InstantiateTemplate(std::string_view name, const Vector3& position,
                                              const Quaternion& rotation, Transform* parent) {
  SceneManager* m = Required();
  return m ? m->Instantiate(name, &position, &rotation, parent) : nullptr;
}

GameObject* SceneManager::InstantiateTemplate(std::string_view name, Transform* parent) {
  SceneManager* m = Required();
  return m ? m->Instantiate(name, nullptr, nullptr, parent) : nullptr;
}

// The loader does all its work apart from the manager's members, so a failure returns before
// anything of the running scene has changed. A request waiting in pending_ is not touched and
// still gets its turn at the end of the frame.
std::optional<std::string> SceneManager::LoadNow(const SceneSource& source) {
  SceneLoader loader(engine_, source, contentDir_);
  if (!loader.Run()) {
    Debug::LogError("{}", loader.error());
    return loader.error();
  }
  Activate(loader, nullptr);
  return std::nullopt;
}

// Keeps at most one request, the latest. An asynchronous load that loses its place is ended with a
// message naming both scenes, and its half-built loader is destroyed along with the old Pending; a
// plain request is dropped silently.
void SceneManager::Replace(std::unique_ptr<Pending> next) {
  if (pending_ && pending_->op) {
    const std::string& replaced =
        pending_->source.name.empty() ? pending_->source.display : pending_->source.name;
    const std::string& by = next->source.name.empty() ? next->source.display : next->source.name;
    pending_->op->Finish("the load of '" + replaced + "' was replaced by a load of '" + by + "'");
  }
  pending_ = std::move(next);
}

void SceneManager::Request(SceneSource source) {
  auto p = std::make_unique<Pending>();
  p->source = std::move(source);
  Replace(std::move(p));
}

std::shared_ptr<AsyncOperation> SceneManager::RequestAsync(SceneSource source) {
  auto p = std::make_unique<Pending>();
  p->source = std::move(source);
  p->op = std::make_shared<AsyncOperation>();
  // Copied out before the move below, after which `p` is null.
  auto op = p->op;
  Replace(std::move(p));
  return op;
}

void SceneManager::OnEndOfFrame() {
  if (!pending_) return;
  // No operation marks a plain request, which is loaded within this one call.
  if (!pending_->op) {
    // Taken out first: the new scene's Awake may ask for the next load.
    const std::unique_ptr<Pending> p = std::move(pending_);
    LoadNow(p->source);
    return;
  }
  Pending& p = *pending_;
  // Made on the first frame that handles the request and kept in pending_ between frames, since it
  // holds the partly built scene.
  if (!p.loader) p.loader = std::make_unique<SceneLoader>(engine_, p.source, contentDir_);
  // The first step reads and checks the files whatever the budget. With the default of 256, a
  // scene of 600 objects then needs at least three steps to make them, before any fields are set.
  p.loader->Step(asyncBudget_);
  if (!p.loader->done()) {
    p.op->Advance(p.loader->progress());
    return;
  }
  // Emptied before the operation ends and the scene starts, so that a load requested from a hook
  // or a sceneLoaded listener is stored as new and not overwritten or taken for this one.
  const std::unique_ptr<Pending> done = std::move(pending_);
  if (done->loader->failed()) {
    Debug::LogError("{}", done->loader->error());
    done->op->Finish(done->loader->error());
    return;
  }
  Activate(*done->loader, done->op.get());
}

// The shared last part of both kinds of load; the loader must have succeeded, because its results
// are moved out here. `op` is null for a load without an operation.
void SceneManager::Activate(SceneLoader& loader, AsyncOperation* op) {
  std::unique_ptr<Scene> scene = loader.TakeScene();
  // Set before the switch, so that the new scene's Awake already finds its ids and templates.
  ids_ = loader.TakeIds();
  templates_ = loader.TakeTemplates();
  activeSource_ = loader.source();
  engine_.RunScene(std::move(scene));
  Debug::Log("scene '{}' started", engine_.activeScene().name);
  // An empty error marks success. The operation ends before the listeners run, so they already
  // find it finished.
  if (op) op->Finish({});
  sceneLoaded.Invoke(engine_.activeScene());
}

const BuildList* SceneManager::buildList() {
  if (!buildListRead_) {
    // Set before the attempt, so a failed read is not repeated or logged again; buildListError_
    // keeps the reason for later SourceFor calls.
    buildListRead_ = true;
    const std::filesystem::path file = contentDir_ / "scenes" / "build.json";
    // The second path is only for messages: a content folder at "/game/content" shows as
    // "content/scenes/build.json".
    buildList_ = BuildList::Load(file, (contentDir_.filename() / "scenes" / "build.json").generic_string(),
                                 buildListError_);
    if (!buildList_) Debug::LogError("{}", buildListError_);
  }
  return buildList_ ? &*buildList_ : nullptr;
}

std::optional<SceneSource> SceneManager::SourceFor(int buildIndex, std::string& error) {
  const BuildList* list = buildList();
  if (!list) {
    error = buildListError_;
    return std::nullopt;
  }
  const BuildList::Entry* e = list->At(buildIndex);
  if (!e) {
    error = "no scene with build index " + std::to_string(buildIndex) + " (the build list has " +
            std::to_string(list->size()) + ": " + list->Names() + ")";
    return std::nullopt;
  }
  return SceneSource::File(e->file, e->name, buildIndex);
}

std::optional<SceneSource> SceneManager::SourceFor(std::string_view name, std::string& error) {
  const BuildList* list = buildList();
  if (!list) {
    error = buildListError_;
    return std::nullopt;
  }
  const int index = list->IndexOf(name);
  if (index < 0) {
    error = "no scene '" + std::string(name) + "' in the build list (" + list->Names() + ")";
    return std::nullopt;
  }
  // Goes on through the index so that both overloads give the same source, with the entry's file,
  // name and index.
  return SourceFor(index, error);
}

std::optional<SceneSource> SceneManager::SourceForArgument(std::string_view nameOrPath, std::string& error) {
  if (!EndsWith(nameOrPath, ".json")) return SourceFor(nameOrPath, error);
  const std::filesystem::path path(nameOrPath);
  std::error_code ec;
  // Compared in canonical form, so a relative path or one with ".." still matches the build list's
  // entry for the same file.
  const std::filesystem::path canonical = std::filesystem::weakly_canonical(path, ec);
  // Quietly: a file given by path need not have a build list beside it.
  const std::filesystem::path listFile = contentDir_ / "scenes" / "build.json";
  // buildList() logs an error when reading fails, so it is called only when the file exists.
  if (std::filesystem::exists(listFile, ec)) {
    if (const BuildList* list = buildList()) {
      for (int i = 0; i < list->size(); ++i) {
        std::error_code ec2;
        if (std::filesystem::weakly_canonical(list->At(i)->file, ec2) == canonical && !ec2)
          return SceneSource::File(path, list->At(i)->name, i);
      }
    }
  }
  return SceneSource::File(path);
}

// ids_ lets the copy refer to objects of the running scene. It is passed as const, so a copy's own
// objects add no ids and FindById does not find them.
GameObject* SceneManager::Instantiate(std::string_view templateName, const Vector3* position,
                                      const Quaternion* rotation, Transform* parent) {
  std::string error;
  GameObject* obj = nullptr;
  if (!templates_)
    error = "no template '" + std::string(templateName) + "' in this scene";
  else
    obj = templates_->Instantiate(engine_, templateName, position, rotation, parent, ids_, error);
  if (!obj) Debug::LogError("InstantiateTemplate: {}", error);
  return obj;
}

GameObject* SceneManager::FindById(std::string_view id) const {
  auto it = ids_.find(id);
  return it == ids_.end() ? nullptr : it->second.get();
}

nlohmann::json SceneManager::SaveScene() const {
  return SceneWriter::Write(engine_.activeScene(), &ids_, templates_.get());
}

}  // namespace engine

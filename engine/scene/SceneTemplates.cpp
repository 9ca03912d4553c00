/*
 * Builds copies of a scene's templates from their stored plans. Instantiate and Check drive a
 * SceneBuilder in the same order, objects first and then fields, but Instantiate puts the result
 * in the running scene and activates it, while Check throws it away and reports the first error.
 * The plans point into the JSON documents, so files_ keeps those alive as long as the plans.
 */
#include "engine/scene/SceneTemplates.h"

#include "engine/core/Engine.h"
#include "engine/scene/SceneBuilder.h"

namespace engine {

SceneTemplates::SceneTemplates(SceneFiles files, std::vector<ScenePlan> plans,
                               std::filesystem::path assetRoot)
    : files_(std::move(files)), plans_(std::move(plans)), assetRoot_(std::move(assetRoot)) {
  // Reads the member plans_, since the parameter has been moved from. emplace keeps the first plan
  // if a name comes twice.
  for (size_t i = 0; i < plans_.size(); ++i) index_.emplace(plans_[i].templateName, i);
}

std::vector<std::string> SceneTemplates::Names() const {
  std::vector<std::string> out;
  out.reserve(index_.size());
  for (const auto& [name, i] : index_) out.push_back(name);
  return out;
}

GameObject* SceneTemplates::Instantiate(Engine& engine, std::string_view name, const Vector3* position,
                                        const Quaternion* rotation, Transform* parent,
                                        const SceneIds& sceneIds, std::string& error) const {
  auto it = index_.find(name);
  if (it == index_.end()) {
    error = "no template '" + std::string(name) + "' in this scene";
    return nullptr;
  }
  const ScenePlan& plan = plans_[it->second];
  SceneBuilder builder(engine, plan, &engine.activeScene(), parent, &sceneIds, assetRoot_, true);
  try {
    // All objects are made before any field is read, so a field may refer to an object that comes
    // later in the template.
    builder.CreateObjects(0, plan.objects.size());
    builder.ReadFields(0, plan.components.size());
  } catch (const SceneFileError& e) {
    error = FormatSceneError(e, files_);
    // The copy's root never became active, so none of its behaviours has had a hook yet.
    if (builder.madeObjects() > 0) engine.DestroyImmediate(builder.object(0));
    return nullptr;
  }
  GameObject* root = builder.object(0);
  // The pose is set after the fields, so it wins over the template's own, and before activation,
  // so Awake already sees it.
  if (position) root->transform().SetPosition(*position);
  if (rotation) root->transform().SetRotation(*rotation);
  builder.ActivateRoots();
  return root;
}

std::optional<SceneFileError> SceneTemplates::Check(Engine& engine, const SceneIds& sceneIds) const {
  for (const ScenePlan& plan : plans_) {
    // A new scratch scene for each template, gone at the end of its turn. ActivateRoots is not
    // called, so the trial copies do not come to life.
    std::unique_ptr<Scene> scratch = engine.NewScene("", -1);
    SceneBuilder builder(engine, plan, scratch.get(), nullptr, &sceneIds, assetRoot_, false);
    try {
      builder.CreateObjects(0, plan.objects.size());
      builder.ReadFields(0, plan.components.size());
    } catch (const SceneFileError& e) {
      return e;
    }
  }
  return std::nullopt;
}

const nlohmann::json* SceneTemplates::Source(std::string_view name) const {
  auto it = index_.find(name);
  if (it == index_.end()) return nullptr;
  // Relies on each plan having at least one object, its root. The pointer is valid only while this
  // object's files_ keep the document.
  return plans_[it->second].objects.front().node;
}

}  // namespace engine

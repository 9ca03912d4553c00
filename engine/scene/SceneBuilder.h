#pragma once
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/FieldCodec.h"
#include "engine/scene/ScenePlan.h"

namespace engine {

class Component;
class Engine;
class GameObject;
class Scene;
class Transform;

/// Makes the objects of a plan and sets their fields in two passes (every object first, then every field), so
/// a reference may point at an object further down the file. Used for a scene being loaded and for each copy
/// of a template. Both passes throw SceneFileError; what was made so far is left for the caller to discard.
class SceneBuilder final : public FieldContext {
 public:
  /// Objects go into `scene`, roots under `parent` when one is given. References are looked up in the plan's
  /// own ids, then in `outer` (the running scene's ids, for templates) when given. With `holdRoots` every
  /// root is made inactive and only switched to its own setting by ActivateRoots, so no hook sees a half-made
  /// copy.
  SceneBuilder(Engine& engine, const ScenePlan& plan, Scene* scene, Transform* parent, const SceneIds* outer,
               std::filesystem::path assetRoot, bool holdRoots);

  /// Makes objects [from, to) of the plan with their components; the parents of those must be made already.
  void CreateObjects(size_t from, size_t to);
  /// Sets the fields of components [from, to) of the plan; every object must be made.
  void ReadFields(size_t from, size_t to);
  /// Gives held roots the activity their plan asks for (this runs Awake and OnEnable in a running scene).
  void ActivateRoots();

  GameObject* object(size_t index) const { return objects_[index]; }
  size_t madeObjects() const { return objects_.size(); }

  GameObject* ResolveObject(std::string_view reference) override;
  std::string ReferenceTo(const GameObject* obj) override;
  std::filesystem::path AssetRoot() const override { return assetRoot_; }

 private:
  Engine& engine_;
  const ScenePlan& plan_;
  Scene* scene_;
  Transform* parent_;
  const SceneIds* outer_;
  std::filesystem::path assetRoot_;
  bool holdRoots_;
  std::vector<GameObject*> objects_;
  std::vector<Component*> components_;
};

}  // namespace engine

/*
 * Copies object trees in two passes. The first walks the original depth first, making each object
 * and component and noting which copy stands for which original. The second runs the registered
 * fields' remap over the copied components, so references into the original tree land in the copy.
 * Only then does the root take over the original's active switch.
 */
#include <unordered_map>

#include "engine/core/Engine.h"
#include "engine/core/Registry.h"
#include "engine/platform/Debug.h"

namespace engine {

namespace {

class CopyMap final : public ObjectRemap {
 public:
  std::unordered_map<Object*, Object*> map;
  Object* Map(Object* original) const override {
    auto it = map.find(original);
    // A target outside the copied tree has no entry and comes back unchanged, so original and copy
    // both refer to it.
    return it == map.end() ? original : it->second;
  }
};

GameObject* CopyTree(const GameObject& original, Transform* parent, CopyMap& copies,
                     std::vector<Component*>& copiedComponents, bool isRoot) {
  GameObject* copy = CreateGameObject(isRoot ? original.name() + "(Clone)" : original.name(), parent);
  // The root stays inactive until the whole copy is built and its references point into it, so no hook sees a
  // half-made copy.
  if (isRoot)
    copy->SetActive(false);
  else
    copy->SetActive(original.activeSelf());
  copy->SetTag(original.tag());
  copy->SetLayer(original.layer());
  copy->transform().SetLocalPosition(original.transform().localPosition());
  copy->transform().SetLocalRotation(original.transform().localRotation());
  copy->transform().SetLocalScale(original.transform().localScale());
  copies.map[const_cast<GameObject*>(&original)] = copy;
  for (const auto& c : original.components()) {
    const TypeInfo* t = c->typeInfo();
    // A component left out here gets no entry in `copies`, so references to it keep pointing at
    // the original's component.
    if (!t || !t->clone) {
      Debug::LogWarning("copy of '{}': a component of an unregistered type was left out", original.name());
      continue;
    }
    Component* added = copy->AddComponent(t->clone(*c), t->hookMask);
    copies.map[c.get()] = added;
    copiedComponents.push_back(added);
  }
  for (const auto& child : original.children())
    CopyTree(*child, &copy->transform(), copies, copiedComponents, false);
  return copy;
}

GameObject* CopyWithPose(GameObject* original, Transform* parent, const Vector3* position,
                         const Quaternion* rotation) {
  if (!original) return nullptr;
  CopyMap copies;
  std::vector<Component*> components;
  GameObject* root = CopyTree(*original, parent, copies, components, true);
  // The given pose replaces the one CopyTree took from the original, and is set before activation
  // so that hooks see the final place.
  if (position) root->transform().SetPosition(*position);
  if (rotation) root->transform().SetRotation(*rotation);
  // Remapping waits for the full map because a field may refer to an object copied later than its
  // owner. The base chain is walked since inherited fields are listed with the base type.
  for (Component* c : components)
    for (const TypeInfo* t = c->typeInfo(); t; t = t->base)
      for (const auto& f : t->fields) f.remap(*c, copies);
  root->SetActive(original->activeSelf());
  return root;
}

}  // namespace

GameObject* Instantiate(GameObject* original, Transform* parent) {
  return CopyWithPose(original, parent, nullptr, nullptr);
}

GameObject* Instantiate(GameObject* original, const Vector3& position, const Quaternion& rotation,
                        Transform* parent) {
  return CopyWithPose(original, parent, &position, &rotation);
}

}  // namespace engine

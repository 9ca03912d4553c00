#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace engine {

class Scene;
class Engine;

/// An object in a scene: a name, tag and layer, an active switch, a transform, children and components.
class GameObject : public Object {
 public:
  ~GameObject() override;
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;

  const std::string& name() const { return name_; }
  /// Renames the object; `Find` follows at once.
  void SetName(std::string name);
  const std::string& tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  bool CompareTag(std::string_view tag) const { return tag_ == tag; }
  int layer() const { return layer_; }
  void SetLayer(int layer);

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  /// Activates or deactivates the object: its behaviours and its children's get OnEnable / OnDisable, a first
  /// activation runs Awake, and a deactivation stops the routines of the behaviours under it.
  void SetActive(bool value);
  /// Children that sleep: made, but inactive in the hierarchy (no hooks, no physics, not drawn, not found by
  /// name) while this object is active, until it is next shown with SetActive(true) or WakeChildren. For a
  /// scene's content that is hidden as soon as the scene starts (the levels of the gameplay scene), so it
  /// never wakes only to be put back to sleep.
  void HoldChildren() { childrenAsleep_ = true; }
  void WakeChildren();
  bool childrenAsleep() const { return childrenAsleep_; }

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }
  Scene* scene() const { return scene_; }
  /// Marked for destruction at the end of the frame.
  bool destroying() const { return destroying_; }

  template <typename T>
  T* GetComponent() const {
    for (const auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  template <typename T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    return out;
  }
  /// Depth first, this object first; inactive objects are skipped unless asked for.
  template <typename T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (const auto& child : children_)
      if (T* t = child->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <typename T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    CollectInChildren<T>(out, includeInactive);
    return out;
  }
  template <typename T>
  T* GetComponentInParent() const {
    for (const GameObject* o = this; o; o = o->parentObject())
      if (T* t = o->GetComponent<T>()) return t;
    return nullptr;
  }

  template <typename T, typename... Args>
  T* AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = c.get();
    Attach(std::move(c), HookMaskOf<T>());
    return raw;
  }
  /// Adds a component made elsewhere (the registry, a copy); `hookMask` says which per-frame hooks it has.
  Component* AddComponent(std::unique_ptr<Component> component, uint8_t hookMask);
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  GameObject* parentObject() const {
    return transform_.parent_ ? &transform_.parent_->gameObject() : nullptr;
  }
  const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }

  /// The first active object of that name in a running scene, or none.
  static GameObject* Find(std::string_view name);
  static GameObject* FindWithTag(std::string_view tag);
  static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

  /// Which per-frame hooks a behaviour type overrides, so the engine only calls those.
  template <typename T>
  static constexpr uint8_t HookMaskOf() {
    if constexpr (!std::is_base_of_v<Behaviour, T>) {
      return 0;
    } else {
      uint8_t m = 0;
      if (!std::is_same_v<decltype(&T::Update), decltype(&Behaviour::Update)>) m |= kHookUpdate;
      if (!std::is_same_v<decltype(&T::FixedUpdate), decltype(&Behaviour::FixedUpdate)>)
        m |= kHookFixedUpdate;
      if (!std::is_same_v<decltype(&T::LateUpdate), decltype(&Behaviour::LateUpdate)>) m |= kHookLateUpdate;
      if (!std::is_same_v<decltype(&T::OnGUI), decltype(&Behaviour::OnGUI)>) m |= kHookOnGUI;
      if (!std::is_same_v<decltype(&T::OnTriggerEnter), decltype(&Behaviour::OnTriggerEnter)> ||
          !std::is_same_v<decltype(&T::OnTriggerStay), decltype(&Behaviour::OnTriggerStay)> ||
          !std::is_same_v<decltype(&T::OnTriggerExit), decltype(&Behaviour::OnTriggerExit)> ||
          !std::is_same_v<decltype(&T::OnCollisionEnter), decltype(&Behaviour::OnCollisionEnter)> ||
          !std::is_same_v<decltype(&T::OnCollisionStay), decltype(&Behaviour::OnCollisionStay)> ||
          !std::is_same_v<decltype(&T::OnCollisionExit), decltype(&Behaviour::OnCollisionExit)>)
        m |= kHookContacts;
      return m;
    }
  }
  static constexpr uint8_t kHookUpdate = 1, kHookFixedUpdate = 2, kHookLateUpdate = 4, kHookOnGUI = 8;
  /// Not a per-frame hook: the type handles trigger or collision events.
  static constexpr uint8_t kHookContacts = 16;
  static constexpr uint8_t kFrameHooks = kHookUpdate | kHookFixedUpdate | kHookLateUpdate | kHookOnGUI;

  /// The behaviours of this object that handle trigger or collision events, in the order they were added;
  /// physics hands its events to these alone.
  const std::vector<Behaviour*>& contactListeners() const { return contactListeners_; }

 private:
  friend class Engine;
  friend class Transform;
  friend class Scene;
  GameObject(Engine& engine, std::string name, Scene* scene);

  template <typename T>
  void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return;
    for (const auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    for (const auto& child : children_) child->CollectInChildren<T>(out, includeInactive);
  }
  void Attach(std::unique_ptr<Component> component, uint8_t hookMask);
  // Recomputes activeInHierarchy below this object after a change of activity or parent, running the hooks.
  void RefreshActivity(bool parentActive);
  void SetSceneRecursive(Scene* scene);
  bool ChildrenActive() const { return activeInHierarchy_ && !childrenAsleep_; }

  Engine* engine_;
  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
  bool destroying_ = false;
  bool childrenAsleep_ = false;
  Scene* scene_;
  Transform transform_;
  std::vector<std::unique_ptr<Component>> components_;
  std::vector<Behaviour*> contactListeners_;
  std::vector<std::unique_ptr<GameObject>> children_;
};

template <typename T>
T* Component::GetComponent() const {
  return owner_->GetComponent<T>();
}

/// A scene's objects. The engine has one running scene and the persistent set; a scene being loaded is not
/// running yet, so its objects get no hooks and are not found by name.
class Scene {
 public:
  Scene(std::string name, int buildIndex) : name(std::move(name)), buildIndex(buildIndex) {}
  std::string name;
  int buildIndex;
  bool running() const { return running_; }
  const std::vector<std::unique_ptr<GameObject>>& roots() const { return roots_; }
  std::vector<GameObject*> GetRootGameObjects() const;

 private:
  friend class Engine;
  friend class GameObject;
  friend class Transform;
  bool running_ = false;
  std::vector<std::unique_ptr<GameObject>> roots_;
};

/// Creates an object in the running scene (or under `parent`, in the parent's scene).
GameObject* CreateGameObject(std::string name, Transform* parent = nullptr);
/// Destroys the object and its children at the end of the frame, or after `delay` seconds of game time.
void Destroy(GameObject* obj, float delay = 0);
void Destroy(Component* component);
void DestroyImmediate(GameObject* obj);
void DestroyImmediate(Component* component);
/// Moves a root object (or the root of the object) into the persistent set that survives scene loads.
void DontDestroyOnLoad(GameObject* obj);
/// Deep copy of an object with its components, field values and children; references inside the copy to parts
/// of the original point at the copy. The copy is a root of the running scene unless a parent is given.
GameObject* Instantiate(GameObject* original, Transform* parent = nullptr);
GameObject* Instantiate(GameObject* original, const Vector3& position, const Quaternion& rotation,
                        Transform* parent = nullptr);
/// Calls the method of every behaviour of `target` that has one of that name. No receiver is no error.
void SendMessage(GameObject* target, std::string_view method, const Value& arg = {});
/// The same, for the object and all its descendants.
void BroadcastMessage(GameObject* target, std::string_view method, const Value& arg = {});

}  // namespace engine

/*
 * Keeps an object's activity, components and place in its scene in step, and calls the behaviour
 * hooks that follow from them. SetActive and WakeChildren feed RefreshActivity, which works out
 * whether the object is active, runs Awake, OnEnable or OnDisable on its behaviours and then
 * descends to the children. Attach gives the same hooks to a behaviour added to an object that is
 * already active. Hooks may change the object while these loops run, so state is set before each
 * call and checked again after it.
 */
#include "engine/core/GameObject.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Registry.h"
#include "engine/platform/Debug.h"

namespace engine {

GameObject::GameObject(Engine& engine, std::string name, Scene* scene)
    : engine_(&engine), name_(std::move(name)), scene_(scene), transform_(*this) {}

// The name goes first, while `name_` is still intact, because the engine's index holds raw
// pointers to objects.
GameObject::~GameObject() {
  engine_->UnindexName(*this);
  // Children first, then components, so a component never outlives the object it points at.
  children_.clear();
  components_.clear();
}

void GameObject::SetName(std::string name) {
  if (name == name_) return;
  // The index is keyed by name, so the entry must be removed under the old name before it changes.
  engine_->UnindexName(*this);
  name_ = std::move(name);
  engine_->IndexName(*this);
}

void GameObject::SetLayer(int layer) {
  if (layer < 0 || layer > 31) {
    Debug::LogWarning("object '{}': layer {} is outside 0..31, kept {}", name_, layer, layer_);
    return;
  }
  layer_ = layer;
}

void GameObject::SetActive(bool value) {
  if (value && childrenAsleep_) {
    // The object itself is already active here, so a refresh would stop at it without reaching the
    // children; they are woken directly.
    if (activeSelf_) {
      WakeChildren();
      return;
    }
    childrenAsleep_ = false;
    // Shown by a Start of the frame (a level chosen as the scene begins), it starts with them, as if it had
    // been awake since the scene began.
    Engine::JoinRunningStarts join(*engine_);
    activeSelf_ = true;
    const GameObject* parent = parentObject();
    RefreshActivity(parent ? parent->ChildrenActive() : true);
    return;
  }
  if (activeSelf_ == value) return;
  activeSelf_ = value;
  const GameObject* parent = parentObject();
  RefreshActivity(parent ? parent->ChildrenActive() : true);
}

void GameObject::WakeChildren() {
  if (!childrenAsleep_) return;
  childrenAsleep_ = false;
  Engine::JoinRunningStarts join(*engine_);
  for (size_t i = 0; i < children_.size(); ++i) children_[i]->RefreshActivity(activeInHierarchy_);
}

void GameObject::RefreshActivity(bool parentActive) {
  const bool running = scene_ && scene_->running() && !destroying_;
  // Needs all three: a child with `activeSelf_` set under a hidden parent is still inactive, and
  // so is everything in a scene that is not running.
  const bool now = activeSelf_ && parentActive && running;
  if (now == activeInHierarchy_) {
    // Nothing changes here, and so nothing below either.
    return;
  }
  activeInHierarchy_ = now;
  if (now) {
    // Components added by a hook join the loop through Attach, so walk by index.
    for (size_t i = 0; i < components_.size() && activeInHierarchy_; ++i) {
      auto* b = dynamic_cast<Behaviour*>(components_[i].get());
      if (!b) continue;
      // Awake may destroy its own behaviour; the Ref shows that before the pointer is used again.
      Ref<Behaviour> alive(b);
      if (!b->awoken_) {
        b->awoken_ = true;
        b->Awake();
      }
      if (alive && b->enabled_ && activeInHierarchy_ && !b->inHooks_) {
        // Set before OnEnable, so a nested refresh started by the hook does not enable the
        // behaviour a second time.
        b->inHooks_ = true;
        engine_->OnBehaviourEnabled(*b);
        b->OnEnable();
      }
    }
  } else {
    for (size_t i = 0; i < components_.size(); ++i) {
      auto* b = dynamic_cast<Behaviour*>(components_[i].get());
      // Only behaviours that were enabled get OnDisable; one that was awoken while disabled is
      // passed over.
      if (b && b->inHooks_) {
        b->inHooks_ = false;
        b->OnDisable();
      }
    }
    engine_->StopRoutinesOf(*this);
  }
  for (size_t i = 0; i < children_.size(); ++i) children_[i]->RefreshActivity(ChildrenActive());
}

// Changes only the scene pointers. Activity depends on the scene running, but is not recalculated
// here.
void GameObject::SetSceneRecursive(Scene* scene) {
  scene_ = scene;
  for (auto& c : children_) c->SetSceneRecursive(scene);
}

Component* GameObject::AddComponent(std::unique_ptr<Component> component, uint8_t hookMask) {
  Component* raw = component.get();
  Attach(std::move(component), hookMask);
  return raw;
}

void GameObject::Attach(std::unique_ptr<Component> component, uint8_t hookMask) {
  Component* c = component.get();
  c->owner_ = this;
  if (!c->type_) {
    // typeid on a reference gives the dynamic type, so the registry is asked for the derived
    // class.
    const Component& ref = *c;
    c->type_ = Registry::Instance().Find(std::type_index(typeid(ref)));
  }
  components_.push_back(std::move(component));
  auto* b = dynamic_cast<Behaviour*>(c);
  if (!b) return;
  b->hookMask_ = hookMask;
  if (hookMask & kHookContacts) contactListeners_.push_back(b);
  engine_->OnBehaviourAttached(*b);
  // On an inactive object Awake waits until RefreshActivity first finds it active.
  if (!activeInHierarchy_) return;
  Ref<Behaviour> alive(b);
  b->awoken_ = true;
  b->Awake();
  if (alive && b->enabled_ && activeInHierarchy_ && !b->inHooks_) {
    b->inHooks_ = true;
    engine_->OnBehaviourEnabled(*b);
    b->OnEnable();
  }
}

GameObject* GameObject::Find(std::string_view name) {
  return Engine::Current().Find(name);
}

namespace {
template <typename F>
void ForEachRunningObject(Engine& e, F&& f) {
  // Roots and children are pushed in reverse so that they pop in order: within a scene, root A
  // with child A1, then root B, are visited as A, A1, B. `f` returns false to end the walk.
  std::vector<const GameObject*> stack;
  for (Scene* s : {&e.activeScene(), &e.persistentScene()})
    for (auto it = s->roots().rbegin(); it != s->roots().rend(); ++it) stack.push_back(it->get());
  while (!stack.empty()) {
    const GameObject* o = stack.back();
    stack.pop_back();
    // Skips the whole branch, since nothing below an inactive object is active.
    if (!o->activeInHierarchy()) continue;
    if (!f(const_cast<GameObject*>(o))) return;
    for (auto it = o->children().rbegin(); it != o->children().rend(); ++it) stack.push_back(it->get());
  }
}
}  // namespace

// Gives null when no active object has the tag; hidden ones are not considered.
GameObject* GameObject::FindWithTag(std::string_view tag) {
  GameObject* found = nullptr;
  ForEachRunningObject(Engine::Current(), [&](GameObject* o) {
    if (o->tag_ != tag) return true;
    found = o;
    return false;
  });
  return found;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
  std::vector<GameObject*> out;
  ForEachRunningObject(Engine::Current(), [&](GameObject* o) {
    if (o->tag_ == tag) out.push_back(o);
    return true;
  });
  return out;
}

std::vector<GameObject*> Scene::GetRootGameObjects() const {
  std::vector<GameObject*> out;
  out.reserve(roots_.size());
  for (auto& r : roots_) out.push_back(r.get());
  return out;
}

}  // namespace engine

#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

class GameObject;
class Transform;
struct TypeInfo;

/// Something attached to a game object and owned by it: behaviours, renderers, colliders, widgets.
class Component : public Object {
 public:
  Component() = default;
  Component(const Component& other) : Object(other), type_(other.type_) {}
  Component& operator=(const Component&) = delete;
  ~Component() override = default;

  GameObject& gameObject() const { return *owner_; }
  /// The object this is attached to; null only before it is added.
  GameObject* owner() const { return owner_; }
  Transform& transform() const;
  /// The type's entry in the registry, or null for a type that was never registered.
  const TypeInfo* typeInfo() const { return type_; }

  template <typename T>
  T* GetComponent() const;

 private:
  friend class GameObject;
  GameObject* owner_ = nullptr;
  const TypeInfo* type_ = nullptr;
};

}  // namespace engine

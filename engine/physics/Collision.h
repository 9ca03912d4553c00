#pragma once
#include <array>

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/physics/ContactPoint.h"

namespace engine {

class Collider;
class Rigidbody;
class GameObject;
class Transform;

/// What a behaviour's OnCollisionEnter/Stay/Exit is told about the other side of a contact. Exit carries no
/// contact points. Valid for the duration of the call; keep Refs, not the struct, beyond it.
struct Collision {
  static constexpr int kMaxContacts = 4;

  Ref<Collider> collider;    ///< the other collider
  Ref<Rigidbody> rigidbody;  ///< the other collider's body; none for a static collider
  /// The other side's velocity minus this side's, just before the step that reported the contact.
  Vector3 relativeVelocity;
  std::array<ContactPoint, kMaxContacts> contacts{};
  int contactCount = 0;

  /// The other collider's object (or none once it is gone).
  GameObject* gameObject() const;
  /// The other body's transform, or the other collider's when it has no body.
  Transform* transform() const;
  /// Contact `i`, 0 <= i < contactCount; contact 0 is the deepest.
  const ContactPoint& GetContact(int i) const { return contacts[static_cast<size_t>(i)]; }
};

}  // namespace engine

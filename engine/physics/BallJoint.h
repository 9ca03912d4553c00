#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/ResetOnCopy.h"
#include "engine/math/Vector3.h"

namespace engine {

class Rigidbody;

namespace physics_detail {
class PhysicsWorld;
struct JointRec;
}  // namespace physics_detail

/// Holds the body on its object and `connectedBody` together at one point, each free to turn about it: a tow
/// hitch, a pin. `anchor` is the point in this object's space, `connectedAnchor` the same point in the
/// connected object's space. The bodies are held from the next fixed step on, for as long as both are in the
/// world; a connected body that is destroyed, or either body leaving the world, lets go, and the hold comes
/// back when both are in the world again. The two held bodies do not collide with each other.
class BallJoint : public Behaviour {
 public:
  Ref<Rigidbody> connectedBody;
  Vector3 anchor;
  Vector3 connectedAnchor;

  BallJoint() = default;
  /// A copy holds the same body at the same points, from its own activation.
  BallJoint(const BallJoint&) = default;
  ~BallJoint() override;

  /// Holds `other` at `worldPoint` as the two objects stand now (both anchors are taken from that point).
  void Connect(Rigidbody& other, const Vector3& worldPoint);
  /// Holds `other` so that `ownPoint` and `otherPoint` (where they are now, in the world) come together: the
  /// bodies are drawn to each other over the next steps.
  void Connect(Rigidbody& other, const Vector3& ownPoint, const Vector3& otherPoint);
  /// Lets go of the connected body, from this moment on.
  void Break();
  /// The two bodies were held in the last fixed step.
  bool holding() const;

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class physics_detail::PhysicsWorld;
  struct Live {
    physics_detail::JointRec* rec = nullptr;
  };
  ResetOnCopy<Live> live_;
};

}  // namespace engine

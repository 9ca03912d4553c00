#pragma once
#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/ResetOnCopy.h"
#include "engine/math/Bounds.h"
#include "engine/math/Vector3.h"

namespace engine {

class Rigidbody;

namespace physics_detail {
struct ColliderRec;
class PhysicsWorld;
}  // namespace physics_detail

/// Base of the shapes that take part in physics. A solid collider under a Rigidbody (on its object or a
/// descendant without a body of its own) is part of that body; otherwise it is static. A trigger reports
/// what enters, stays in and leaves it instead of blocking. The collider is in the world while it is
/// enabled and its object is active.
class Collider : public Behaviour {
 public:
  enum class Shape { Box, Sphere, Capsule, Mesh };

  ~Collider() override;

  Shape shape() const { return shape_; }
  bool isTrigger() const { return trigger_; }
  /// Switching takes the collider out of its body (or back in); contacts of the old kind end with Exit and
  /// those of the new kind begin with Enter.
  void SetIsTrigger(bool value);
  /// The body this collider belongs to (or, for a trigger, moves with); none when static.
  Rigidbody* attachedRigidbody() const;
  /// World box around the collider.
  Bounds bounds() const;

  float friction() const { return friction_; }
  void SetFriction(float value);
  float bounciness() const { return bounciness_; }
  void SetBounciness(float value);

  void OnEnable() override;
  void OnDisable() override;

  /// The shape's box in its object's local space (unscaled): centre and half extents.
  virtual void LocalBox(Vector3& center, Vector3& halfExtents) const = 0;
  /// Volume in world units for a world scale `scale`.
  virtual float Volume(const Vector3& scale) const = 0;

 protected:
  explicit Collider(Shape shape) : shape_(shape) {}
  Collider(const Collider&) = default;
  /// Tells the world the shape changed, so it is rebuilt before the next step or query.
  void ShapeChanged();

 private:
  friend class physics_detail::PhysicsWorld;
  Shape shape_;
  bool trigger_ = false;
  float friction_ = 0.6f;
  float bounciness_ = 0;
  // Run-time state: a copy starts it afresh.
  struct Live {
    physics_detail::ColliderRec* rec = nullptr;
  };
  ResetOnCopy<Live> live_;
};

}  // namespace engine

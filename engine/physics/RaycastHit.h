#pragma once
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace engine {

class Collider;
class Rigidbody;
class Transform;

/// Where a ray met a collider.
struct RaycastHit {
  Vector3 point;   ///< world space
  Vector3 normal;  ///< the surface normal at the point, unit length
  float distance = 0;
  Ref<Collider> collider;
  Ref<Rigidbody> rigidbody;  ///< the collider's body, none for a static collider

  /// The body's transform when the collider has one, else the collider's; none once the collider is gone.
  Transform* transform() const;
};

}  // namespace engine

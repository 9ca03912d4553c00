#pragma once
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace engine {

class Collider;

/// One point where two colliders touch, as the receiver of a collision event sees it.
struct ContactPoint {
  Vector3 point;         ///< in world space, halfway between the two surfaces
  Vector3 normal;        ///< unit length, pointing from the other collider towards this one
  float separation = 0;  ///< negative while the surfaces overlap
  Ref<Collider> thisCollider;
  Ref<Collider> otherCollider;
};

}  // namespace engine

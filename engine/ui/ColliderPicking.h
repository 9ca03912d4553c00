#pragma once
#include "engine/render/Ray.h"

namespace engine {

class Collider;

/// Pointer hits on colliders, worked out here from the collider's box and its object's transform, so that
/// picking a sprite button needs no physics step and no physics world.
struct ColliderPicking {
  /// Where `ray` (unit direction) first meets the collider's box, as a distance along it; false when it
  /// misses, when the collider is disabled or inactive, or when its object is scaled to nothing.
  static bool Raycast(const Collider& collider, const Ray& ray, float& distance);
  /// The centre of the collider's box in world space.
  static Vector3 WorldCenter(const Collider& collider);
};

}  // namespace engine

#pragma once
#include <cstdint>
#include <vector>

#include "engine/math/Mathf.h"
#include "engine/math/Vector3.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

/// Whether a query reports trigger colliders.
enum class QueryTriggerInteraction { UseGlobal, Ignore, Collide };

/// World-wide physics settings and queries: gravity, which layers collide, ray tests.
struct Physics {
  static constexpr int kIgnoreRaycastLayer = 2;
  static constexpr int kAllLayers = ~0;
  /// Every layer but "Ignore Raycast".
  static constexpr int kDefaultRaycastLayers = ~(1 << kIgnoreRaycastLayer);

  /// Applied to every dynamic body with useGravity, each fixed step.
  static inline Vector3 gravity{0, -9.81f, 0};
  /// Whether ray tests report triggers when a query says UseGlobal.
  static inline bool queriesHitTriggers = true;

  /// Whether objects on layers `a` and `b` pass through each other (both ways); takes effect at once, also
  /// for bodies already touching.
  static void IgnoreLayerCollision(int a, int b, bool ignore = true);
  static bool GetIgnoreLayerCollision(int a, int b);
  /// Bit mask of the layers that layer `layer` collides with.
  static uint32_t LayerCollisionMask(int layer);

  /// The nearest collider along the ray within `maxDistance`, on a layer in `layerMask`. A collider the ray
  /// starts inside is not reported. False (and `hit` untouched) when nothing is hit or there is no physics.
  static bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, int layerMask,
                      RaycastHit& hit, QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  static bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit,
                      float maxDistance = Mathf::Infinity, int layerMask = kDefaultRaycastLayers,
                      QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  static bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance = Mathf::Infinity,
                      int layerMask = kDefaultRaycastLayers,
                      QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  /// Every collider along the ray, nearest first.
  static std::vector<RaycastHit> RaycastAll(
      const Vector3& origin, const Vector3& direction, float maxDistance = Mathf::Infinity,
      int layerMask = kDefaultRaycastLayers,
      QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

  /// Back to the start-up settings (gravity, layer matrix, trigger queries); the tests' fresh start.
  static void Reset();
};

}  // namespace engine

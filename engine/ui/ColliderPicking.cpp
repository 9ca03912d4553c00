/*
 * Tests a ray against a collider's box by moving the ray into the object's local space, where the
 * box is aligned with the axes, and narrowing the stretch of ray that lies between each pair of
 * faces.
 */
#include "engine/ui/ColliderPicking.h"

#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"

namespace engine {

bool ColliderPicking::Raycast(const Collider& collider, const Ray& ray, float& distance) {
  if (!collider.isActiveAndEnabled()) return false;
  const Transform& t = collider.transform();
  const Vector3 scale = t.lossyScale();
  constexpr float kTiny = 1e-6f;
  // A scale near zero has no usable inverse, so the local ray could not be computed.
  if (std::fabs(scale.x) < kTiny || std::fabs(scale.y) < kTiny || std::fabs(scale.z) < kTiny) return false;
  Vector3 center, half;
  collider.LocalBox(center, half);
  // The object's transform is affine, so the ray parameter is the same in its local space as in the world.
  const Vector3 o = t.InverseTransformPoint(ray.origin);
  // Must not be normalised: its changed length is what keeps `t` equal to world distance.
  const Vector3 d = t.InverseTransformVector(ray.direction);
  float tMin = -std::numeric_limits<float>::infinity();
  float tMax = std::numeric_limits<float>::infinity();
  for (int axis = 0; axis < 3; ++axis) {
    const float lo = center[axis] - std::fabs(half[axis]), hi = center[axis] + std::fabs(half[axis]);
    // A ray parallel to these faces can't be divided by `d`; it misses unless it starts between
    // them.
    if (std::fabs(d[axis]) < 1e-12f) {
      if (o[axis] < lo || o[axis] > hi) return false;
      continue;
    }
    float t1 = (lo - o[axis]) / d[axis], t2 = (hi - o[axis]) / d[axis];
    if (t1 > t2) std::swap(t1, t2);
    // Faces at -1 and 1, met from -5 with direction 1, give the stretch 4 to 6. Once the stretches
    // of two axes don't overlap, the ray misses.
    tMin = std::fmax(tMin, t1);
    tMax = std::fmin(tMax, t2);
    if (tMin > tMax) return false;
  }
  if (tMax < 0) return false;
  // A negative entry means the ray starts inside the box, which counts as a hit at distance 0.
  distance = tMin > 0 ? tMin : 0;
  return true;
}

Vector3 ColliderPicking::WorldCenter(const Collider& collider) {
  Vector3 center, half;
  collider.LocalBox(center, half);
  return collider.transform().TransformPoint(center);
}

}  // namespace engine

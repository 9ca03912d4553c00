#pragma once
#include "engine/math/Vector3.h"

namespace engine {

/// An axis-aligned box in world space: what a collider covers, for quick overlap and placement checks.
struct Bounds {
  Vector3 center;
  Vector3 extents;  ///< half the size on each axis

  constexpr Bounds() = default;
  constexpr Bounds(const Vector3& center, const Vector3& size) : center(center), extents(size * 0.5f) {}

  constexpr Vector3 size() const { return extents * 2.0f; }
  constexpr Vector3 min() const { return center - extents; }
  constexpr Vector3 max() const { return center + extents; }
  constexpr bool Contains(const Vector3& p) const {
    return p.x >= center.x - extents.x && p.x <= center.x + extents.x && p.y >= center.y - extents.y &&
           p.y <= center.y + extents.y && p.z >= center.z - extents.z && p.z <= center.z + extents.z;
  }
  constexpr bool Intersects(const Bounds& o) const {
    return center.x - extents.x <= o.center.x + o.extents.x && o.center.x - o.extents.x <= center.x + extents.x &&
           center.y - extents.y <= o.center.y + o.extents.y && o.center.y - o.extents.y <= center.y + extents.y &&
           center.z - extents.z <= o.center.z + o.extents.z && o.center.z - o.extents.z <= center.z + extents.z;
  }
};

}  // namespace engine

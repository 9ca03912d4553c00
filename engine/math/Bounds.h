#pragma once
#include "engine/math/Vector3.h"

namespace engine {

/// An axis-aligned box given by its centre and half-size: a mesh's extent, what a collider covers.
struct Bounds {
  Vector3 center;
  Vector3 extents;  ///< half the size on each axis

  static constexpr Bounds FromCenterSize(const Vector3& center, const Vector3& size) { return {center, size * 0.5f}; }
  static constexpr Bounds MinMax(const Vector3& lo, const Vector3& hi) { return {(lo + hi) * 0.5f, (hi - lo) * 0.5f}; }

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
  /// Grows the box so that it holds `p`.
  void Encapsulate(const Vector3& p) { *this = MinMax(Vector3::Min(min(), p), Vector3::Max(max(), p)); }
};

}  // namespace engine

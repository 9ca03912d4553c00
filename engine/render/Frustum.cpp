#include "engine/render/Frustum.h"

#include <cmath>

namespace engine {

Frustum::Frustum(const Matrix4x4& m) {
  // A clip-space point is inside when -w <= x, y, z <= w: each side is the last row plus or minus another.
  auto row = [&](int r) { return std::array<float, 4>{m.at(r, 0), m.at(r, 1), m.at(r, 2), m.at(r, 3)}; };
  const auto w = row(3);
  for (int axis = 0; axis < 3; ++axis) {
    const auto a = row(axis);
    for (int side = 0; side < 2; ++side) {
      const float sign = side == 0 ? 1.0f : -1.0f;
      Plane& p = planes_[static_cast<size_t>(axis * 2 + side)];
      p.normal = {w[0] + sign * a[0], w[1] + sign * a[1], w[2] + sign * a[2]};
      p.offset = w[3] + sign * a[3];
    }
  }
}

bool Frustum::MayContain(const Bounds& box) const {
  for (const Plane& p : planes_) {
    const Vector3& n = p.normal;
    const float centre = n.x * box.center.x + n.y * box.center.y + n.z * box.center.z + p.offset;
    const float reach =
        std::fabs(n.x) * box.extents.x + std::fabs(n.y) * box.extents.y + std::fabs(n.z) * box.extents.z;
    if (centre + reach < 0) return false;
  }
  return true;
}

}  // namespace engine

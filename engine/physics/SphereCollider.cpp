/*
 * Holds a sphere's centre and radius in local space and reports its bounds and volume. Each
 * accepted change ends in ShapeChanged, after the new value is stored.
 */
#include "engine/physics/SphereCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/platform/Debug.h"

namespace engine {

std::optional<std::string> SphereCollider::CheckRadius(float value) {
  if (!(value > 0) || !std::isfinite(value)) return "radius must be positive, got " + std::to_string(value);
  return std::nullopt;
}

void SphereCollider::SetCenter(const Vector3& value) {
  center_ = value;
  ShapeChanged();
}

void SphereCollider::SetRadius(float value) {
  if (auto error = CheckRadius(value)) {
    Debug::LogError("'{}': SphereCollider {}; kept {}", owner() ? gameObject().name() : "?", *error, radius_);
    return;
  }
  radius_ = value;
  ShapeChanged();
}

void SphereCollider::LocalBox(Vector3& center, Vector3& halfExtents) const {
  center = center_;
  // The box is unscaled; Volume is given the scale separately.
  halfExtents = Vector3(radius_, radius_, radius_);
}

float SphereCollider::Volume(const Vector3& scale) const {
  // Absolute values keep a mirrored axis from giving a negative radius: 0.5 under scale (1, -2, 1)
  // becomes 1.
  const float r = radius_ * std::max({std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)});
  return 4.0f / 3.0f * Mathf::PI * r * r * r;
}

}  // namespace engine

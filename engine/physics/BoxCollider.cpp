/*
 * Keeps a box's centre and size and reports changes through ShapeChanged. A refused size leaves
 * the field and the world as they were.
 */
#include "engine/physics/BoxCollider.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/platform/Debug.h"

namespace engine {

std::optional<std::string> BoxCollider::CheckSize(const Vector3& v) {
  // The comparisons are negated so that NaN fails too; the finite test on the sum catches an
  // infinite component.
  if (!(v.x > 0 && v.y > 0 && v.z > 0) || !std::isfinite(v.x + v.y + v.z))
    return "size must be positive on every axis, got [" + std::to_string(v.x) + ", " + std::to_string(v.y) +
           ", " + std::to_string(v.z) + "]";
  return std::nullopt;
}

void BoxCollider::SetCenter(const Vector3& value) {
  center_ = value;
  ShapeChanged();
}

void BoxCollider::SetSize(const Vector3& value) {
  if (auto error = CheckSize(value)) {
    Debug::LogError("'{}': BoxCollider {}; kept the old size", owner() ? gameObject().name() : "?", *error);
    return;
  }
  size_ = value;
  ShapeChanged();
}

void BoxCollider::LocalBox(Vector3& center, Vector3& halfExtents) const {
  center = center_;
  halfExtents = size_ * 0.5f;
}

float BoxCollider::Volume(const Vector3& scale) const {
  // The absolute value keeps mirrored scales positive: size (1, 2, 3) at scale (-2, 1, 1) gives
  // 12.
  return std::fabs(size_.x * scale.x * size_.y * scale.y * size_.z * scale.z);
}

}  // namespace engine

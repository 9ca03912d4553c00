/*
 * Validates and stores a capsule's measurements, then derives its local box and scaled volume from
 * them. Each setter runs its check first, and only an accepted value is stored and passed on
 * through ShapeChanged.
 */
#include "engine/physics/CapsuleCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/platform/Debug.h"

namespace engine {

std::optional<std::string> CapsuleCollider::CheckRadius(float value) {
  // Written as a negated comparison so that NaN is refused along with zero and negatives.
  if (!(value > 0) || !std::isfinite(value)) return "radius must be positive, got " + std::to_string(value);
  return std::nullopt;
}

std::optional<std::string> CapsuleCollider::CheckHeight(float value) {
  if (!(value > 0) || !std::isfinite(value)) return "height must be positive, got " + std::to_string(value);
  return std::nullopt;
}

std::optional<std::string> CapsuleCollider::CheckDirection(int value) {
  // The stored direction is used as a Vector3 index in LocalBox and Volume, so it has to stay
  // within 0..2.
  if (value < 0 || value > 2) return "direction must be 0 (x), 1 (y) or 2 (z), got " + std::to_string(value);
  return std::nullopt;
}

void CapsuleCollider::SetCenter(const Vector3& value) {
  center_ = value;
  ShapeChanged();
}

void CapsuleCollider::SetRadius(float value) {
  if (auto error = CheckRadius(value)) {
    Debug::LogError("'{}': CapsuleCollider {}; kept {}", owner() ? gameObject().name() : "?", *error,
                    radius_);
    return;
  }
  radius_ = value;
  ShapeChanged();
}

void CapsuleCollider::SetHeight(float value) {
  if (auto error = CheckHeight(value)) {
    Debug::LogError("'{}': CapsuleCollider {}; kept {}", owner() ? gameObject().name() : "?", *error,
                    height_);
    return;
  }
  height_ = value;
  ShapeChanged();
}

void CapsuleCollider::SetDirection(int value) {
  if (auto error = CheckDirection(value)) {
    Debug::LogError("'{}': CapsuleCollider {}; kept {}", owner() ? gameObject().name() : "?", *error,
                    direction_);
    return;
  }
  direction_ = value;
  ShapeChanged();
}

void CapsuleCollider::LocalBox(Vector3& center, Vector3& halfExtents) const {
  center = center_;
  halfExtents = Vector3(radius_, radius_, radius_);
  // A height below the diameter counts as a ball, hence the maximum. Radius 0.5, height 2 and
  // direction 1 give half extents (0.5, 1, 0.5).
  halfExtents[direction_] = std::max(radius_, height_ * 0.5f);
}

float CapsuleCollider::Volume(const Vector3& scale) const {
  const Vector3 a(std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z));
  // The two axes across the capsule, wrapped round by the modulo: direction 1 picks z and x. The
  // larger scale wins, so the cross-section stays round under uneven scaling.
  const float r = radius_ * std::max(a[(direction_ + 1) % 3], a[(direction_ + 2) % 3]);
  // The straight part is what remains after both caps, never below zero. At unit scale, radius 0.5
  // and height 2 leave 1, for a volume of about 1.31.
  const float cylinder = std::max(0.0f, height_ * a[direction_] - 2 * r);
  return Mathf::PI * r * r * cylinder + 4.0f / 3.0f * Mathf::PI * r * r * r;
}

}  // namespace engine

#pragma once
#include <optional>
#include <string>

#include "engine/physics/Collider.h"

namespace engine {

/// A ball collider of `radius` around `center` (local space); scaled by the largest axis of the object's
/// scale.
class SphereCollider : public Collider {
 public:
  SphereCollider() : Collider(Shape::Sphere) {}
  SphereCollider(const SphereCollider& other) = default;

  Vector3 center() const { return center_; }
  void SetCenter(const Vector3& value);
  float radius() const { return radius_; }
  /// Logs an error and keeps the old radius when `value` is not positive.
  void SetRadius(float value);
  static std::optional<std::string> CheckRadius(float value);

  void LocalBox(Vector3& center, Vector3& halfExtents) const override;
  float Volume(const Vector3& scale) const override;

 private:
  Vector3 center_;
  float radius_ = 0.5f;
};

}  // namespace engine

#pragma once
#include <optional>
#include <string>

#include "engine/physics/Collider.h"

namespace engine {

/// A capsule collider: total `height` (caps included) along local axis `direction` (0 x, 1 y, 2 z), round
/// ends of `radius`, centred at `center`. A height below twice the radius makes it a ball.
class CapsuleCollider : public Collider {
 public:
  CapsuleCollider() : Collider(Shape::Capsule) {}
  CapsuleCollider(const CapsuleCollider& other) = default;

  Vector3 center() const { return center_; }
  void SetCenter(const Vector3& value);
  float radius() const { return radius_; }
  /// Logs an error and keeps the old value when `value` is not positive.
  void SetRadius(float value);
  float height() const { return height_; }
  void SetHeight(float value);
  int direction() const { return direction_; }
  /// Logs an error and keeps the old axis when `value` is not 0, 1 or 2.
  void SetDirection(int value);
  static std::optional<std::string> CheckRadius(float value);
  static std::optional<std::string> CheckHeight(float value);
  static std::optional<std::string> CheckDirection(int value);

  void LocalBox(Vector3& center, Vector3& halfExtents) const override;
  float Volume(const Vector3& scale) const override;

 private:
  Vector3 center_;
  float radius_ = 0.5f;
  float height_ = 2;
  int direction_ = 1;
};

}  // namespace engine

#pragma once
#include <optional>
#include <string>

#include "engine/physics/Collider.h"

namespace engine {

/// A box collider: `size` along the object's axes, centred at `center` (both in local space).
class BoxCollider : public Collider {
 public:
  BoxCollider() : Collider(Shape::Box) {}
  BoxCollider(const BoxCollider& other) = default;

  Vector3 center() const { return center_; }
  void SetCenter(const Vector3& value);
  Vector3 size() const { return size_; }
  /// Logs an error and keeps the old size when a component is not positive.
  void SetSize(const Vector3& value);
  static std::optional<std::string> CheckSize(const Vector3& value);

  void LocalBox(Vector3& center, Vector3& halfExtents) const override;
  float Volume(const Vector3& scale) const override;

 private:
  Vector3 center_;
  Vector3 size_ = Vector3::one();
};

}  // namespace engine

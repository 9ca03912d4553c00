#pragma once
#include <optional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/ResetOnCopy.h"
#include "engine/math/Vector3.h"

namespace engine {

class Rigidbody;

namespace physics_detail {
class PhysicsWorld;
}

/// A box of still water (`center`, `size` in the object's space). Every fixed step it lifts the dynamic
/// bodies that reach into it, in proportion to how deep each part of them is under the surface, and slows
/// them with water drag in proportion to how much of them is under. A body floats where the water it
/// displaces weighs as much as it does: the submerged share of its height settles at (body mass / collider
/// volume) / `density`. Buoyancy is summed over eight cells of each solid collider's box, each pushed up at
/// the middle of its part under water, so a wide hull rights itself.
class WaterVolume : public Behaviour {
 public:
  Vector3 center() const { return center_; }
  void SetCenter(const Vector3& value) { center_ = value; }
  Vector3 size() const { return size_; }
  /// Logs an error and keeps the old size when a component is not positive.
  void SetSize(const Vector3& value);

  /// World height of the surface: the top of the box unless set.
  float surfaceLevel() const;
  void SetSurfaceLevel(float worldHeight);
  /// The surface goes back to the top of the box.
  void ClearSurfaceLevel() { explicitSurface_ = false; }
  bool hasSurfaceLevel() const { return explicitSurface_; }

  /// Mass of a unit of volume of the water (1000 by default).
  float density() const { return density_; }
  /// Logs an error and keeps the old value when `value` is not positive.
  void SetDensity(float value);
  /// Water drag per second on a body fully under water: velocity *= 1 / (1 + linearDrag * submerged * dt).
  float linearDrag() const { return linearDrag_; }
  void SetLinearDrag(float value);
  float angularDrag() const { return angularDrag_; }
  void SetAngularDrag(float value);

  /// Whether a world point is inside the water (under the surface, within the box).
  bool Contains(const Vector3& worldPoint) const;
  /// How far a world point is under the surface (0 above it or outside the box).
  float DepthAt(const Vector3& worldPoint) const;

  void OnEnable() override;
  void OnDisable() override;
  ~WaterVolume() override;

  static std::optional<std::string> CheckPositive(const char* field, float value);

 private:
  friend class physics_detail::PhysicsWorld;
  Vector3 center_;
  Vector3 size_ = Vector3::one();
  bool explicitSurface_ = false;
  float surfaceLevel_ = 0;
  float density_ = 1000;
  float linearDrag_ = 1;
  float angularDrag_ = 1;
  // Run-time state: a copy starts it afresh.
  struct Live {
    physics_detail::PhysicsWorld* registeredIn = nullptr;  // the world that floats bodies in it
  };
  ResetOnCopy<Live> live_;
};

}  // namespace engine

#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/ResetOnCopy.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

namespace physics_detail {
struct BodyRec;
class PhysicsWorld;
}  // namespace physics_detail

/// How AddForce and AddTorque read their argument.
enum class ForceMode {
  Force,           ///< newtons, spread over the fixed step: dv = F / m * dt
  Acceleration,    ///< ignores mass: dv = a * dt
  Impulse,         ///< newton-seconds, at once: dv = J / m
  VelocityChange,  ///< ignores mass, at once: dv = v
};

/// Axes a body may not move along or turn about (world axes). Combine with `|`.
enum class RigidbodyConstraints : uint32_t {
  None = 0,
  FreezePositionX = 1u << 1,
  FreezePositionY = 1u << 2,
  FreezePositionZ = 1u << 3,
  FreezeRotationX = 1u << 4,
  FreezeRotationY = 1u << 5,
  FreezeRotationZ = 1u << 6,
  FreezePosition = (1u << 1) | (1u << 2) | (1u << 3),
  FreezeRotation = (1u << 4) | (1u << 5) | (1u << 6),
  FreezeAll = FreezePosition | FreezeRotation,
};
constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
  return static_cast<RigidbodyConstraints>(static_cast<uint32_t>(a) | static_cast<uint32_t>(b));
}
constexpr RigidbodyConstraints operator&(RigidbodyConstraints a, RigidbodyConstraints b) {
  return static_cast<RigidbodyConstraints>(static_cast<uint32_t>(a) & static_cast<uint32_t>(b));
}
constexpr RigidbodyConstraints operator~(RigidbodyConstraints a) {
  return static_cast<RigidbodyConstraints>(~static_cast<uint32_t>(a) &
                                           static_cast<uint32_t>(RigidbodyConstraints::FreezeAll));
}
constexpr bool HasFlag(RigidbodyConstraints set, RigidbodyConstraints flag) {
  return (static_cast<uint32_t>(set) & static_cast<uint32_t>(flag)) == static_cast<uint32_t>(flag);
}

/// Whether fast bodies are swept between steps so they cannot pass through thin solids (triggers are never
/// swept).
enum class CollisionDetectionMode { Discrete, Continuous };

/// A body moved by physics (or, when kinematic, only by code). It gathers the solid colliders of its object
/// and of the descendants that have no body of their own. The body exists while the component is enabled
/// and its object active; settings made before that are kept and used when it appears.
///
/// Drag follows the game's rule: each fixed step, after forces and gravity, velocity *= 1 / (1 + drag * dt)
/// (angular drag likewise), so a falling body's speed levels off at |gravity| / drag.
class Rigidbody : public Behaviour {
 public:
  Rigidbody() = default;
  /// Copies settings only; the copy gets its own body, at rest, when its object becomes active.
  Rigidbody(const Rigidbody&) = default;
  ~Rigidbody() override;

  float mass() const { return mass_; }
  /// Logs an error and keeps the old mass when `value` is not a positive number.
  void SetMass(float value);
  float drag() const { return drag_; }
  /// Logs an error and keeps the old value when `value` is negative.
  void SetDrag(float value);
  float angularDrag() const { return angularDrag_; }
  void SetAngularDrag(float value);
  bool useGravity() const { return useGravity_; }
  void SetUseGravity(bool value);
  bool isKinematic() const { return kinematic_; }
  /// Switching removes the body from the world and adds it back in the new mode with both velocities zero;
  /// a dynamic body gets its mass, inertia and gravity setting back. A body holding a MeshCollider cannot be
  /// made dynamic (logged, stays kinematic).
  void SetIsKinematic(bool value);
  RigidbodyConstraints constraints() const { return constraints_; }
  /// Frozen axes also lose their share of the current velocity.
  void SetConstraints(RigidbodyConstraints value);
  CollisionDetectionMode collisionDetectionMode() const { return ccd_; }
  void SetCollisionDetectionMode(CollisionDetectionMode mode);
  /// Spin is capped at this many radians per second (7 by default).
  float maxAngularVelocity() const { return maxAngularVelocity_; }
  void SetMaxAngularVelocity(float value);

  /// World velocity in units per second; a kinematic body reports the speed it was moved at.
  Vector3 velocity() const;
  void SetVelocity(const Vector3& v);
  /// World angular velocity in radians per second.
  Vector3 angularVelocity() const;
  void SetAngularVelocity(const Vector3& w);
  /// Velocity of a world point carried by the body (wheels, hull points).
  Vector3 GetPointVelocity(const Vector3& worldPoint) const;

  /// Centre of mass relative to the object's position, in its rotated frame. Unless set, the volume-weighted
  /// centre of the body's solid colliders.
  Vector3 centerOfMass() const;
  void SetCenterOfMass(const Vector3& local);
  /// Back to the centre worked out from the colliders.
  void ResetCenterOfMass();
  Vector3 worldCenterOfMass() const;
  /// Diagonal of the inertia tensor about the centre of mass (kg m^2), as the body currently has it.
  Vector3 inertiaTensor() const;

  /// World pose of the body: the object's, or the pose a pending MovePosition/MoveRotation will give it.
  Vector3 position() const;
  Quaternion rotation() const;

  /// Forces act in the next fixed step (or the current one, from FixedUpdate) and are then used up. They wake
  /// a sleeping body and do nothing on a kinematic one.
  void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);
  /// `force` in the body's own axes.
  void AddRelativeForce(const Vector3& force, ForceMode mode = ForceMode::Force);
  /// A force applied at a world point: pushes and turns the body about its centre of mass.
  void AddForceAtPosition(const Vector3& force, const Vector3& position, ForceMode mode = ForceMode::Force);
  void AddTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);
  void AddRelativeTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);

  /// Kinematic bodies: moves there in the next fixed step, sweeping (pushing dynamic bodies in the way) and
  /// updating the transform after it. Dynamic bodies are placed there at the next step.
  void MovePosition(const Vector3& position);
  void MoveRotation(const Quaternion& rotation);

  /// A sleeping body is left out of the simulation until something touches it, a force or velocity is given,
  /// or WakeUp. Sleep is kept until then.
  void Sleep();
  void WakeUp();
  bool IsSleeping() const;

  /// Share (0..1) of the body's volume under water after the last fixed step.
  float submergedFraction() const;

  void OnEnable() override;
  void OnDisable() override;

  /// Why `value` cannot be this field's value, or nothing when it can (shared by scene loading and run-time
  /// setters).
  static std::optional<std::string> CheckMass(float value);
  static std::optional<std::string> CheckDrag(const char* field, float value);
  /// Nothing when this object may be made dynamic; otherwise why not.
  std::optional<std::string> CheckDynamic() const;

 private:
  friend class physics_detail::PhysicsWorld;

  float mass_ = 1;
  float drag_ = 0;
  float angularDrag_ = 0.05f;
  bool useGravity_ = true;
  bool kinematic_ = false;
  RigidbodyConstraints constraints_ = RigidbodyConstraints::None;
  CollisionDetectionMode ccd_ = CollisionDetectionMode::Discrete;
  float maxAngularVelocity_ = 7;
  bool explicitCenterOfMass_ = false;
  Vector3 centerOfMass_;

  // Run-time state: a copy starts it afresh.
  struct Live {
    // Velocity set while there is no body yet; used when it appears.
    Vector3 initialVelocity;
    Vector3 initialAngularVelocity;
    // What the next fixed step adds: accelerations (times dt) and velocity changes (at once), linear and
    // angular; torques are kept apart because they go through the inertia tensor.
    Vector3 pendingAcceleration;
    Vector3 pendingVelocityChange;
    Vector3 pendingTorque;
    Vector3 pendingTorqueImpulse;
    Vector3 pendingAngularAcceleration;
    Vector3 pendingAngularVelocityChange;
    bool hasPending = false;
    std::optional<Vector3> movePosition;
    std::optional<Quaternion> moveRotation;
    bool wantsSleep = false;
    physics_detail::BodyRec* rec = nullptr;
  };
  ResetOnCopy<Live> live_;
};

}  // namespace engine

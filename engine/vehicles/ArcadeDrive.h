#pragma once
#include <array>
#include <cstddef>

#include "engine/math/Vector3.h"
#include "engine/physics/Physics.h"

namespace engine {

class GameObject;
class Rigidbody;
struct RaycastHit;

/// The arcade handling the car and bike controllers share, run from their FixedUpdate through the body:
/// speed along the heading under a cap, braking to a stop, sideways grip, yaw steering, ride-height
/// suspension on ray tests for land craft, and an upright hold for craft that float or balance.
/// Speeds here are metres per second; the controllers convert their km/h settings.
class ArcadeDrive {
 public:
  static constexpr size_t kMaxWheels = 8;

  struct Settings {
    float topSpeed = 0;           ///< forward cap, m/s
    float reverseTopSpeed = 0;    ///< backward cap, m/s
    float acceleration = 0;       ///< m/s^2 at full throttle
    float brakeDeceleration = 0;  ///< m/s^2 at full brake
    float coastDeceleration = 0;  ///< m/s^2 with neither pedal
    float yawRate = 0;            ///< degrees per second at full lock, once at `fullSteerSpeed`
    float fullSteerSpeed = 1;     ///< m/s from which the whole yaw rate is available
    float slowSteerShare = 0;     ///< share of the yaw rate available at a standstill (boats turn in place)
    float grip = 0;               ///< per second: how fast sideways sliding dies out
    // Ground following (land craft): rays straight down from the wheel points, local to the craft.
    const Vector3* wheels = nullptr;
    size_t wheelCount = 0;
    float rideHeight = 0;           ///< wheel point above the ground at rest, m
    float suspensionTravel = 0;     ///< how much further the ground may drop away and still carry the wheel
    float suspensionFrequency = 1;  ///< Hz of the sprung body bouncing on its wheels
    float suspensionDamping = 1;    ///< share of critical damping
    int groundLayers = Physics::kDefaultRaycastLayers;
    // Floating craft drive while the water carries them (their buoyancy comes from the water volume).
    bool floats = false;
    // Upright hold of a floating craft: pulls its up axis back to the vertical and damps its tilting.
    float uprightStrength = 0;  ///< per second squared, per radian of tilt
    float tiltDamping = 0;      ///< per second
    // Damping of a floating craft's rise and fall while it touches the water, per second: a flat hull
    // splashing down settles instead of springing back out on its buoyancy.
    float heaveDamping = 0;
    // Balance of a single-track craft: its roll is steered back to level at this rate (per second), whatever
    // tips it; the pitch is left to the wheels.
    float rollHoldRate = 0;
  };

  struct Input {
    float throttle = 0;    ///< 0..1 (a little above 1 gives more push, never more speed)
    float brake = 0;       ///< 0..1
    float steer = 0;       ///< -1 left .. 1 right
    bool reverse = false;  ///< throttle drives backwards
  };

  ArcadeDrive() = default;
  /// A copy starts with no ground contact of its own.
  ArcadeDrive(const ArcadeDrive&) : ArcadeDrive() {}
  ArcadeDrive& operator=(const ArcadeDrive&) { return *this; }

  /// One fixed step. A kinematic body is left alone.
  void Step(Rigidbody& body, const Settings& s, const Input& in, float dt);

  /// A wheel touched the ground (land craft) or the water carried the craft (floating) in the last step.
  bool grounded() const { return grounded_; }

  /// The craft's heading flattened onto the ground plane; forward when it points straight up or down.
  static Vector3 Heading(const Vector3& forward);
  /// Nearest solid below `origin` within `maxDistance`, skipping `self`'s own colliders.
  static bool CastDown(const Vector3& origin, float maxDistance, int layers, const GameObject* self,
                       RaycastHit& hit);

 private:
  bool Suspend(Rigidbody& body, const Settings& s);
  static float DriveSpeed(float vf, const Settings& s, const Input& in, float dt);

  bool grounded_ = false;
  // Whether each wheel touched last step and how far it was compressed: a ray slipping through a seam of a
  // triangle road for one step keeps its wheel on the ground.
  std::array<bool, kMaxWheels> touched_{};
  std::array<float, kMaxWheels> compression_{};
};

}  // namespace engine

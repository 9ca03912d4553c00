#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/ResetOnCopy.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Physics.h"
#include "engine/vehicles/ArcadeDrive.h"

namespace engine {

class Rigidbody;

/// The rider controller of a bike (its object has a Rigidbody): code or the on-screen pedals set the
/// throttles, the shift and the steering, and the bike rides with arcade handling on two ray-tested wheels,
/// held upright against rolling over. Speeds are km/h.
class BikeController : public Behaviour {
 public:
  float forwardThrottle = 0;  ///< 0..1 (riders may push a little above 1 for more pull, never more speed).
  /// Brake, then reverse once stopped; the pedals write it negative (-1..0), either sign works.
  float backwardThrottle = 0;
  bool shift = false;            ///< Pulls harder (`shiftBoost` times the power).
  float steering = 0;            ///< -1 full left .. 1 full right.
  float enginePower = 25;        ///< km/h gained per second at full throttle.
  float forwardSpeedLimit = 50;  ///< km/h.
  float currentSpeed = 0;        ///< Read: speed along the heading, km/h, never negative.

  float backwardSpeedLimit = 10;   ///< km/h.
  float brakePower = 40;           ///< km/h lost per second at full brake.
  float coastDeceleration = 1.5f;  ///< m/s^2.
  float shiftBoost = 1.5f;
  float steerRate = 60;       ///< Degrees per second at full lock.
  float fullSteerSpeed = 15;  ///< km/h from which the whole turn rate is available.
  float grip = 8;             ///< Per second.
  std::vector<Vector3> wheels{{0, 0, 0.7f}, {0, 0, -0.7f}};  ///< Wheel points in the bike's space.
  float rideHeight = 0.35f;
  float suspensionTravel = 0.3f;
  float suspensionFrequency = 1.8f;
  float suspensionDamping = 1;
  int groundLayers = Physics::kDefaultRaycastLayers;
  float uprightRate = 6;  ///< How fast a roll is brought back to level, per second.

  BikeController() = default;
  /// Copies the settings and inputs; the copy finds its own body and reads its own speed.
  BikeController(const BikeController&) = default;

  void Update() override;
  /// Rides the body; a kinematic or missing body is left alone.
  void FixedUpdate() override;

  bool grounded() const { return live_.drive.grounded(); }

 private:
  struct Live {
    Ref<Rigidbody> body;
    ArcadeDrive drive;
  };
  Rigidbody* Body();
  void ReadSpeed();

  ResetOnCopy<Live> live_;
};

}  // namespace engine

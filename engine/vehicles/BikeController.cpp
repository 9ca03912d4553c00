/*
 * Rides a bike by turning its throttles, shift and steering into one ArcadeDrive step per fixed
 * step. The settings are rebuilt from the public fields every time, so a change takes effect on
 * the next step, with km/h values converted to metres per second on the way. The speed along the
 * heading is read back after the step and again each frame.
 */
#include "engine/vehicles/BikeController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

namespace {
constexpr float kKmhPerMs = 3.6f;
// Below this forward speed (m/s) holding the back throttle reverses instead of braking.
constexpr float kReverseBelow = 0.5f;
}  // namespace

Rigidbody* BikeController::Body() {
  if (!live_.body) live_.body = GetComponent<Rigidbody>();
  return live_.body.get();
}

void BikeController::ReadSpeed() {
  Rigidbody* rb = Body();
  currentSpeed =
      rb ? std::fabs(Vector3::Dot(rb->velocity(), ArcadeDrive::Heading(transform().forward()))) * kKmhPerMs
         : 0;
}

void BikeController::Update() {
  ReadSpeed();
}

void BikeController::FixedUpdate() {
  Rigidbody* rb = Body();
  if (!rb) return;
  const float vf = Vector3::Dot(rb->velocity(), ArcadeDrive::Heading(transform().forward()));
  const float back = Mathf::Clamp01(std::fabs(backwardThrottle));
  ArcadeDrive::Input in;
  in.steer = steering;
  if (back > 0) {
    // The back throttle brakes only while rolling forward: -0.6 at 2 m/s gives brake 0.6, while at
    // 0.5 m/s or slower it gives reverse throttle 0.6.
    if (vf > kReverseBelow) {
      in.brake = back;
    } else {
      in.throttle = back;
      in.reverse = true;
    }
  } else {
    in.throttle = std::max(0.0f, forwardThrottle);
  }

  const float boost = shift ? std::max(1.0f, shiftBoost) : 1.0f;
  ArcadeDrive::Settings s;
  s.topSpeed = std::max(0.0f, forwardSpeedLimit) / kKmhPerMs;
  s.reverseTopSpeed = std::max(0.0f, backwardSpeedLimit) / kKmhPerMs;
  // Shift raises the pull, not the cap: 25 * 1.5 / 3.6 is about 10.4 m/s^2.
  s.acceleration = std::max(0.0f, enginePower) * boost / kKmhPerMs;
  s.brakeDeceleration = std::max(0.0f, brakePower) / kKmhPerMs;
  s.coastDeceleration = coastDeceleration;
  s.yawRate = steerRate;
  s.fullSteerSpeed = fullSteerSpeed / kKmhPerMs;
  s.grip = grip;
  s.wheels = wheels.data();
  s.wheelCount = wheels.size();
  s.rideHeight = rideHeight;
  s.suspensionTravel = suspensionTravel;
  s.suspensionFrequency = suspensionFrequency;
  s.suspensionDamping = suspensionDamping;
  s.groundLayers = groundLayers;
  s.rollHoldRate = uprightRate;
  live_.drive.Step(*rb, s, in, Time::fixedDeltaTime);
  ReadSpeed();
}

}  // namespace engine

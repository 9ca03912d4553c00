/*
 * Steers a car along waypoints on the ground plane. Each fixed step resolves the current waypoint,
 * moves on when it is within reach, and hands the car throttle and steer through its input
 * override, or full brake when no waypoint is left.
 */
#include "engine/vehicles/CarAI.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/vehicles/ArcadeDrive.h"
#include "engine/vehicles/CarController.h"

namespace engine {

void CarAI::Restart() {
  live_.index = 0;
  live_.finished = false;
}

GameObject* CarAI::Current() {
  const int n = static_cast<int>(waypoints.size());
  // At most one try per entry, so a looping list whose entries are all missing ends in null
  // instead of circling forever.
  for (int tries = 0; tries < n && !live_.finished; ++tries) {
    if (GameObject* w = waypoints[static_cast<size_t>(live_.index)].get()) return w;
    Advance();
  }
  return nullptr;
}

void CarAI::Advance() {
  const int n = static_cast<int>(waypoints.size());
  if (live_.index + 1 < n) {
    ++live_.index;
  } else if (loop) {
    live_.index = 0;
  } else {
    live_.finished = true;
  }
}

void CarAI::FixedUpdate() {
  if (!live_.car) live_.car = GetComponent<CarController>();
  CarController* car = live_.car.get();
  if (!car) return;
  // The list is public and may have shrunk, which would leave the index past its end.
  if (live_.index >= static_cast<int>(waypoints.size())) live_.index = 0;
  const Vector3 here = transform().position();
  GameObject* goal = Current();
  if (goal) {
    Vector3 to = goal->transform().position() - here;
    to.y = 0;
    if (to.magnitude() <= reachDistance) {
      ++live_.reached;
      Advance();
      goal = Current();
    }
  }
  if (!goal) {
    car->SetInputOverride(0, 0, 1);
    return;
  }
  Vector3 to = goal->transform().position() - here;
  to.y = 0;
  const float angle =
      Vector3::SignedAngle(ArcadeDrive::Heading(transform().forward()), to.normalized(), Vector3::up());
  // With fullLockAngle 30, being 15 degrees off steers at 0.5 and 45 degrees off at 1.
  const float steer =
      fullLockAngle > 0 ? Mathf::Clamp(angle / fullLockAngle, -1.0f, 1.0f) : Mathf::Sign(angle);
  const float throttle = std::fabs(angle) >= slowTurnAngle ? turnThrottle : 1.0f;
  car->SetInputOverride(throttle, steer, 0);
}

}  // namespace engine

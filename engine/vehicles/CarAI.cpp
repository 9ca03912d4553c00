#include "engine/vehicles/CarAI.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/vehicles/ArcadeDrive.h"
#include "engine/vehicles/CarController.h"

namespace engine {

void CarAI::Restart() {
  index_ = 0;
  finished_ = false;
}

GameObject* CarAI::Current() {
  const int n = static_cast<int>(waypoints.size());
  for (int tries = 0; tries < n && !finished_; ++tries) {
    if (GameObject* w = waypoints[static_cast<size_t>(index_)].get()) return w;
    Advance();
  }
  return nullptr;
}

void CarAI::Advance() {
  const int n = static_cast<int>(waypoints.size());
  if (index_ + 1 < n) {
    ++index_;
  } else if (loop) {
    index_ = 0;
  } else {
    finished_ = true;
  }
}

void CarAI::FixedUpdate() {
  if (!car_) car_ = GetComponent<CarController>();
  CarController* car = car_.get();
  if (!car) return;
  if (index_ >= static_cast<int>(waypoints.size())) index_ = 0;
  const Vector3 here = transform().position();
  GameObject* goal = Current();
  if (goal) {
    Vector3 to = goal->transform().position() - here;
    to.y = 0;
    if (to.magnitude() <= reachDistance) {
      ++reached_;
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
  const float steer =
      fullLockAngle > 0 ? Mathf::Clamp(angle / fullLockAngle, -1.0f, 1.0f) : Mathf::Sign(angle);
  const float throttle = std::fabs(angle) >= slowTurnAngle ? turnThrottle : 1.0f;
  car->SetInputOverride(throttle, steer, 0);
}

}  // namespace engine

#include "app/ParkPilot.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "app/Steering.h"
#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Rigidbody.h"
#include "game/missions/checkDistance.h"

namespace app {

namespace {
// Degrees off the point that start a turn and that end it.
constexpr float kTurnAt = 3;
constexpr float kStraightAt = 1;
// Close in, the heading no longer matters: only the stop does.
constexpr float kStopSteering = 3;
}  // namespace

bool ParkPilot::Find(int level) {
  point_ = {};
  engine::GameObject* point = engine::GameObject::Find("ParkingPoint" + std::to_string(level));
  if (point && point->GetComponent<game::checkDistance>()) point_ = point;
  return active();
}

float ParkPilot::DistanceFrom(const engine::GameObject& craft) const {
  if (!point_) return 1e9f;
  return FlatDistance(craft.transform().position(), point_->transform().position());
}

ParkPilot::Command ParkPilot::Next(const engine::GameObject& craft) {
  if (!point_) return {};
  return Toward(craft, point_->transform().position());
}

ParkPilot::Command ParkPilot::Toward(const engine::GameObject& craft, const engine::Vector3& point) {
  Command c;
  const engine::Vector3 at = craft.transform().position();
  const engine::Vector3 to = point - at;
  const float d = std::hypot(to.x, to.z);
  const float off = HeadingError(craft.transform().forward(), to);
  steering_ = d > kStopSteering ? SteerPedal(steering_, off, kTurnAt, kStraightAt) : 0;
  c.steer = steering_;
  const auto* body = craft.GetComponent<engine::Rigidbody>();
  const engine::Vector3 v = body ? body->velocity() : engine::Vector3::zero();
  const float speed = std::hypot(v.x, v.z);
  // Slower the closer it is and the further it has to turn; a craft that is well off its line (or has run
  // past the point) turns almost on the spot.
  float wanted = std::min(kTopSpeed, kSlowing * d + 0.3f);
  const float turn = std::fabs(off);
  if (d > kStopSteering)
    wanted *= turn > 60 ? 0.15f : std::max(0.3f, std::cos(turn * engine::Mathf::Deg2Rad));
  if (d < 0.7f || (d <= kStopSteering && turn > 90)) wanted = 0;
  c.throttle = Throttle(speed, wanted);
  return c;
}

int ParkPilot::Throttle(float speed, float wanted) {
  if (speed > wanted + 0.3f) return -1;
  if (speed < wanted - 0.3f) return 1;
  return wanted == 0 ? -1 : 0;
}

}  // namespace app

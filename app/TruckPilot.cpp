/*
 * Follows the route points one after another: `Find` loads them and resets progress, and each
 * `Next` skips passed points, steers for the current one and picks a pedal from the speed.
 */
#include "app/TruckPilot.h"

#include <cmath>

#include "app/Steering.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"

namespace app {

namespace {
// Degrees off the course that start a turn, and that end it.
constexpr float kTurnAt = 2.5f;
constexpr float kStraightAt = 0.8f;
}  // namespace

bool TruckPilot::Find() {
  course_.clear();
  next_ = 0;
  if (engine::GameObject* route = engine::GameObject::Find("TruckRoute"))
    for (const auto& point : route->children()) course_.emplace_back(point.get());
  return active();
}

TruckPilot::Command TruckPilot::Next(const engine::GameObject& truck) {
  Command c;
  const engine::Vector3 at = truck.transform().position();
  // Points whose object is gone are skipped too, and several may be passed in one call.
  while (next_ < course_.size() &&
         (!course_[next_] || FlatDistance(at, course_[next_]->transform().position()) < kPassed))
    ++next_;
  if (ridden()) return c;
  const float off = HeadingError(truck.transform().forward(), course_[next_]->transform().position() - at);
  steering_ = SteerPedal(steering_, off, kTurnAt, kStraightAt);
  c.steer = steering_;

  const auto* body = truck.GetComponent<engine::Rigidbody>();
  const engine::Vector3 v = body ? body->velocity() : engine::Vector3::zero();
  const float speed = std::hypot(v.x, v.z);
  // The last point has no corner after it, so it does not slow the truck.
  const bool corner =
      next_ + 1 < course_.size() && FlatDistance(at, course_[next_]->transform().position()) < kSlowFor;
  const float wanted = corner || std::fabs(off) > 25 ? kCorner : kCruise;
  // Between the limits the truck coasts: at a wanted 12, gas below 11.5 and brake above 13.5.
  if (speed < wanted - 0.5f)
    c.throttle = 1;
  else if (speed > wanted + 1.5f)
    c.throttle = -1;
  return c;
}

}  // namespace app

/*
 * Rides a bike round the shared waypoint loop by counting frames in Update. Every 150th frame
 * compares the position with an earlier one to spot a stuck rider, and every 5th measures the
 * distance to the target waypoint. Coming close moves index on and starts a turn with low throttle
 * and steering by tag. The turn ends when the yaw matches the waypoint just reached; straight,
 * straight2 and straight3 then follow by timed calls, holding the heading and resetting the
 * throttle.
 */
#include "game/ai/bikeAI1.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/math/Quaternion.h"
#include "game/ai/AIpts.h"
#include "game/ai/RiderSteps.h"

namespace game {

namespace {
constexpr int kProgressEvery = 150;
constexpr int kWaypointEvery = 5;
// Degrees of yaw error allowed on either side.
constexpr float kAligned = 0.5f;
}  // namespace

void bikeAI1::SetThrottle(float v) {
  if (bikeControl) bikeControl->forwardThrottle = v;
}

void bikeAI1::SetSteering(float v) {
  if (bikeControl) bikeControl->steering = v;
}

// Without a controller this reads 0, so Update never counts such a rider as stuck.
float bikeAI1::Throttle() const {
  return bikeControl ? bikeControl->forwardThrottle : 0;
}

void bikeAI1::Start() {
  // Ten units off the real position, so a rider that has not moved passes the check at frame 150
  // and first counts as stuck at frame 300.
  vold = transform().position() + engine::Vector3(0, 0, 10);
  bikeControl = gameObject().GetComponent<engine::BikeController>();
  SetThrottle(engine::Random::Range(0.68f, 1.1f));
  Invoke("init_values", 0.1f);
  if (bikeControl) {
    bikeControl->enginePower = engine::Random::Range(25.0f, 35.0f);
    bikeControl->forwardSpeedLimit = engine::Random::Range(35.0f, 50.0f);
  }
}

void bikeAI1::init_values() {
  turnPoints_offset = AIpts::static_turnPoints_offset;
  time_to_recover_MIN = AIpts::static_time_to_recover_MIN;
  time_to_recover_MAX = AIpts::static_time_to_recover_MAX;
  distanceFindFromPoint = AIpts::staticDistanceFindFromPoint;
}

// With eight waypoints this is true at index 7.
bool bikeAI1::getIndex() const {
  return AIpts::size == index + 1;
}

void bikeAI1::Update() {
  ++count;
  engine::GameObject& self = gameObject();
  if (count % kProgressEvery == 0) {
    vnew = transform().position();
    // The old position is replaced only after a full unit of movement, so slow progress adds up
    // over several checks.
    if (engine::Vector3::Distance(vold, vnew) >= 1) {
      vold = vnew;
    } else if (Throttle() != 0) {
      ++flag_vold;
      if (flag_vold % 2 == 1)
        ai::TurnBy(self, 80);
      else
        dont_change_my_rot();
    }
  }
  if (count % kWaypointEvery == 0 && AIpts::size > 0) {
    if (engine::GameObject* target = AIpts::Point(index)) {
      distance = engine::Vector3::Distance(transform().position(), target->transform().position());
      if (distance < distanceFindFromPoint) {
        // During a turn another near waypoint still advances index, but leaves throttle and
        // steering alone.
        if (!check_direction) {
          check_direction = true;
          SetThrottle(0.1f);
          if (target->CompareTag("turn_left"))
            SetSteering(-1);
          else if (target->CompareTag("turn_right"))
            SetSteering(1);
        }
        index = (index + 1) % AIpts::size;
      }
    }
  }
  if (check_direction) {
    // Index has already moved on, so the previous waypoint is the one just reached, whose heading
    // ends the turn.
    const engine::GameObject* previous = AIpts::Previous(index);
    if (!previous) return;
    const float off = ai::Yaw(self) - ai::Yaw(*previous);
    if (off > -kAligned && off < kAligned) {
      SetSteering(0);
      ai::HeadAs(self, previous);
      check_direction = false;
      SetThrottle(0.8f);
      Invoke("straight", 0.3f);
    }
  }
}

void bikeAI1::straight() {
  SetSteering(0);
  ai::HeadAs(gameObject(), AIpts::Previous(index));
  check_direction = false;
  SetThrottle(0.9f);
  Invoke("straight2", 0.3f);
}

void bikeAI1::straight2() {
  SetSteering(0);
  ai::HeadAs(gameObject(), AIpts::Previous(index));
  SetThrottle(engine::Random::Range(0.68f, 1.1f));
  Invoke("straight3", 0.2f);
}

void bikeAI1::straight3() {
  SetSteering(0);
  ai::HeadAs(gameObject(), AIpts::Previous(index));
}

void bikeAI1::dont_change_my_rot() {
  const float rx = engine::Random::Range(-turnPoints_offset, turnPoints_offset);
  const float rz = engine::Random::Range(-turnPoints_offset, turnPoints_offset);
  if (engine::GameObject* target = AIpts::Point(index)) {
    // A point near the target waypoint, offset in the waypoint's own frame; the rider is turned to look at
    // it.
    const engine::Transform& wp = target->transform();
    const engine::Vector3 aim = wp.position() + wp.rotation() * engine::Vector3(rx, 0, rz);
    const engine::Vector3 to = aim - transform().position();
    // A direction of almost no length gives no heading to look along, so the rotation is then left
    // as it is.
    if (to.sqrMagnitude() > 1e-8f) transform().SetRotation(engine::Quaternion::LookRotation(to));
  }
  Invoke("dont_change_my_rot", engine::Random::Range(time_to_recover_MIN, time_to_recover_MAX));
}

}  // namespace game

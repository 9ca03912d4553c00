/*
 * Rides a bike round the shared waypoint loop, steering by the difference between its own yaw and
 * that of the waypoint it has just reached. Update looks for a stuck rider every 100 frames and
 * handles waypoints every 5. Once the yaw is close enough, the heading is snapped and straight,
 * straight2 and straight3 follow by timed calls. The check_direction flag stays set until
 * straight3, so no new slow-down and steer can begin before then.
 */
#include "game/ai/bikeAIv2.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "game/ai/AIpts.h"
#include "game/ai/RiderSteps.h"

namespace game {

namespace {
constexpr int kProgressEvery = 100;
constexpr int kWaypointEvery = 5;
constexpr float kStuckWithin = 0.5f;
constexpr float kStraightWithin = 1;
constexpr float kAligned = 5;
}  // namespace

void bikeAIv2::SetThrottle(float v) {
  if (bikeControl) bikeControl->forwardThrottle = v;
}

void bikeAIv2::SetSteering(float v) {
  if (bikeControl) bikeControl->steering = v;
}

float bikeAIv2::Throttle() const {
  return bikeControl ? bikeControl->forwardThrottle : 0;
}

void bikeAIv2::Start() {
  // Ten units off the real position, so an unmoved rider passes the check at frame 100 and is
  // first turned at frame 200.
  vold = transform().position() + engine::Vector3(0, 0, 10);
  bikeControl = gameObject().GetComponent<engine::BikeController>();
  SetThrottle(engine::Random::Range(0.68f, 1.1f));
  // Read at once, so AIpts must have published before this runs.
  init_values();
  if (bikeControl) {
    bikeControl->enginePower = engine::Random::Range(25.0f, 35.0f);
    bikeControl->forwardSpeedLimit = engine::Random::Range(35.0f, 55.0f);
  }
}

void bikeAIv2::init_values() {
  turnPoints_offset = AIpts::static_turnPoints_offset;
  time_to_recover_MIN = AIpts::static_time_to_recover_MIN;
  time_to_recover_MAX = AIpts::static_time_to_recover_MAX;
  distanceFindFromPoint = AIpts::staticDistanceFindFromPoint;
}

void bikeAIv2::Update() {
  ++count;
  engine::GameObject& self = gameObject();
  if (count % kProgressEvery == 0) {
    vnew = transform().position();
    if (engine::Vector3::Distance(vold, vnew) < kStuckWithin)
      ai::TurnBy(self, -90);
    else
      vold = vnew;
  }
  // The alignment test below also runs only on every fifth frame. An empty loop stops here, before
  // the modulo by its size.
  if (count % kWaypointEvery != 0 || AIpts::size == 0) return;
  engine::GameObject* target = AIpts::Point(index);
  if (!target) return;
  distance = engine::Vector3::Distance(transform().position(), target->transform().position());
  if (distance < distanceFindFromPoint) {
    // Moved on first, so that Previous(index) below means the waypoint just reached.
    index = (index + 1) % AIpts::size;
    if (!check_direction) {
      check_direction = true;
      SetThrottle(0.1f);
      const engine::GameObject* previous = AIpts::Previous(index);
      // After wrapping to index 0 the difference counts as 0, so the bike slows but does not
      // steer.
      const float a = index == 0 || !previous ? 0 : ai::Yaw(self) - ai::Yaw(*previous);
      // A yaw 30 degrees above the waypoint's steers -1, 30 below steers 1, and less than 1 degree
      // either way steers 0.
      SetSteering(a > -kStraightWithin && a < kStraightWithin ? 0.0f : a > 0 ? -1.0f : 1.0f);
    }
  }
  if (check_direction && index > 0) {
    const engine::GameObject* previous = AIpts::Previous(index);
    if (!previous) return;
    const float off = ai::Yaw(self) - ai::Yaw(*previous);
    if (off > -kAligned && off < kAligned) {
      SetSteering(0);
      ai::HeadAs(self, previous);
      SetThrottle(0.8f);
      Invoke("straight", 0.3f);
    }
  }
}

void bikeAIv2::straight() {
  SetSteering(0);
  ai::HeadAs(gameObject(), AIpts::Previous(index));
  SetThrottle(0.9f);
  Invoke("straight2", 0.3f);
}

void bikeAIv2::straight2() {
  SetSteering(0);
  ai::HeadAs(gameObject(), AIpts::Previous(index));
  SetThrottle(engine::Random::Range(0.68f, 1.1f));
  Invoke("straight3", 0.2f);
}

void bikeAIv2::straight3() {
  SetSteering(0);
  ai::HeadAs(gameObject(), AIpts::Previous(index));
  // From here the next near waypoint may start a turn again.
  check_direction = false;
}

}  // namespace game

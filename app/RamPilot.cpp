#include "app/RamPilot.h"

#include <algorithm>
#include <string_view>

#include "app/Steering.h"
#include "engine/core/GameObject.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/vehicles/CarController.h"

namespace app {

namespace {

constexpr std::array<std::string_view, 5> kEnemyTags = {"enemy1", "enemy2", "enemy3", "enemy4", "enemy5"};
// Centre distance (m) at which the bow is into an enemy's ram zone: a hit.
constexpr float kHitDistance = 9.5f;
// After a hit: stopped until the enemy is this far off, for at most this long; then, if they are still
// together, away towards a point this far to the side of it, for at most this long.
constexpr float kPartedDistance = 14;
constexpr double kStopAtMost = 1.5;
constexpr float kBreakAway = 35;
constexpr double kAwayAtMost = 4.0;
constexpr float kAwayProbe = 60;
constexpr float kAwayProbeRange = 45;
// Degrees off the course that start a turn, and that end it.
constexpr float kTurnAt = 3;
constexpr float kStraightAt = 1;
// How far ahead (s) to aim at a moving enemy.
constexpr float kLeadTime = 0.6f;

/// The finish that opens when the enemies are beaten, by level (the goal named after the level elsewhere).
std::string FinishOf(int level) {
  return level == 12 ? "13complete" : std::to_string(level);
}

// What the craft must not run into: banks, rocks, burning oil, traffic.
constexpr std::array<std::string_view, 4> kHazardTags = {"terrain", "Hadler", "fire", "TrafficCar"};
// Looking out for hazards: rays from the bow this far ahead plus this many seconds of the speed, straight on
// and this many degrees to each side; this close ahead it also brakes.
constexpr float kLookAhead = 10;
constexpr float kLookSeconds = 1.6f;
constexpr float kLookSide = 30;
constexpr float kLookNarrow = 8;
constexpr float kBrakeWithin = 9;
// Slower than this (km/h) it turns away under way instead: a boat barely turns standing still.
constexpr float kTurnInPlaceBelow = 15;

bool IsHazard(const engine::GameObject& obj) {
  for (std::string_view tag : kHazardTags)
    if (obj.CompareTag(tag)) return true;
  return false;
}

/// Open water ahead of the bow in a direction turned `degrees` from the heading, up to `range`.
float Clearance(const engine::GameObject& craft, float degrees, float range) {
  const engine::Transform& t = craft.transform();
  const engine::Vector3 dir = engine::Quaternion::AngleAxis(degrees, engine::Vector3::up()) * t.forward();
  const engine::Vector3 from = t.position() + t.forward() * 5.5f + engine::Vector3::up() * 0.8f;
  float clear = range;
  for (const engine::RaycastHit& hit :
       engine::Physics::RaycastAll(from, dir, range, engine::Physics::kDefaultRaycastLayers,
                                   engine::QueryTriggerInteraction::Collide)) {
    engine::Collider* c = hit.collider.get();
    if (c && IsHazard(c->gameObject())) clear = std::min(clear, hit.distance);
  }
  return clear;
}

}  // namespace

void RamPilot::Find(int level) {
  enemies_.clear();
  for (std::string_view tag : kEnemyTags)
    for (engine::GameObject* zone : engine::GameObject::FindGameObjectsWithTag(tag)) {
      auto* collider = zone->GetComponent<engine::Collider>();
      engine::Rigidbody* body = collider ? collider->attachedRigidbody() : nullptr;
      if (body) enemies_.push_back({&body->gameObject(), false});
    }
  finish_ = FinishOf(level);
  finishGoal_ = nullptr;
  for (engine::GameObject* goal : engine::GameObject::FindGameObjectsWithTag("MissionCollider"))
    if (goal->name() == finish_) finishGoal_ = goal;
  phase_ = Phase::Chase;
  current_ = nullptr;
}

engine::GameObject* RamPilot::Target(const engine::GameObject& craft) {
  const engine::Vector3 at = craft.transform().position();
  engine::GameObject* best = nullptr;
  float bestDistance = 0;
  bool anyLeft = false;
  for (Enemy& e : enemies_) {
    engine::GameObject* obj = e.body.get();
    if (!obj || !obj->activeInHierarchy()) continue;
    auto* body = obj->GetComponent<engine::Rigidbody>();
    if (!body) continue;
    if (!body->isKinematic()) e.released = true;
    // Frozen after it was let go: sunk.
    if (e.released && body->isKinematic()) continue;
    anyLeft = true;
    const float d = FlatDistance(at, obj->transform().position());
    // Keep on the one being rammed while it lasts.
    if (obj == current_.get()) return obj;
    if (!best || d < bestDistance) {
      best = obj;
      bestDistance = d;
    }
  }
  if (!anyLeft) return nullptr;
  current_ = best;
  return best;
}

int RamPilot::SteerTowards(const engine::GameObject& craft, float x, float z) {
  const engine::Vector3 at = craft.transform().position();
  steering_ = SteerPedal(steering_, HeadingError(craft.transform().forward(), {x - at.x, 0, z - at.z}),
                         kTurnAt, kStraightAt);
  return steering_;
}

RamPilot::Command RamPilot::Plan(const engine::GameObject& craft, double now) {
  engine::GameObject* enemy = Target(craft);
  if (!enemy) {
    current_ = nullptr;
    engine::GameObject* goal = finishGoal_.get();
    if (!goal) return {0, false};
    const engine::Vector3 g = goal->transform().position();
    return {SteerTowards(craft, g.x, g.z), true};
  }
  const engine::Vector3 at = craft.transform().position();
  const engine::Vector3 e = enemy->transform().position();
  const float d = FlatDistance(at, e);
  if (phase_ == Phase::Chase && d < kHitDistance) {
    // A hit: stop dead so that the enemy drifts off the bow.
    phase_ = Phase::Stop;
    phaseSince_ = now;
  }
  if (phase_ == Phase::Stop) {
    if (d >= kPartedDistance) {
      phase_ = Phase::Chase;
    } else if (now - phaseSince_ < kStopAtMost) {
      return {0, false};
    } else {
      // Still pinned together: break away to the side the bow points to and come round again.
      phase_ = Phase::Away;
      phaseSince_ = now;
      // The side with more open water.
      const float side =
          Clearance(craft, kAwayProbe, kAwayProbeRange) >= Clearance(craft, -kAwayProbe, kAwayProbeRange)
              ? 1.0f
              : -1.0f;
      const float len = std::max(d, 0.1f);
      const float ux = (e.x - at.x) / len, uz = (e.z - at.z) / len;
      awayX_ = e.x + side * uz * kBreakAway;
      awayZ_ = e.z - side * ux * kBreakAway;
    }
  }
  if (phase_ == Phase::Away) {
    if (now - phaseSince_ < kAwayAtMost && d < kPartedDistance)
      return {SteerTowards(craft, awayX_, awayZ_), true};
    phase_ = Phase::Chase;
  }
  engine::Vector3 lead = e;
  if (auto* body = enemy->GetComponent<engine::Rigidbody>()) lead = e + body->velocity() * kLeadTime;
  return {SteerTowards(craft, lead.x, lead.z), true};
}

}  // namespace app

namespace app {

RamPilot::Command RamPilot::Next(const engine::GameObject& craft, double now) {
  Command c = Plan(craft, now);
  if (!c.fullAhead) return c;
  const auto* car = craft.GetComponent<engine::CarController>();
  const float range = kLookAhead + (car ? car->speed() / 3.6f : 0) * kLookSeconds;
  // The bow is four metres wide: two rays a little to each side see what the middle one would miss.
  const float ahead = std::min({Clearance(craft, 0, range), Clearance(craft, -kLookNarrow, range),
                                Clearance(craft, kLookNarrow, range)});
  if (ahead >= range) return c;
  // Something in the way: turn towards the clearer side, and brake when it is close.
  const float left = Clearance(craft, -kLookSide, range), right = Clearance(craft, kLookSide, range);
  c.steer = left > right ? -1 : 1;
  steering_ = c.steer;
  if (ahead < kBrakeWithin && car && car->speed() > kTurnInPlaceBelow) c.fullAhead = false;
  return c;
}

}  // namespace app

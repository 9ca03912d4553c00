#include "app/RamPilot.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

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
// Degrees off the course that start a turn, and that end it.
constexpr float kTurnAt = 3;
constexpr float kStraightAt = 1;
// How far ahead (s) to aim at a moving enemy.
constexpr float kLeadTime = 0.6f;

/// The finish that opens when the enemies are beaten, by level (the goal named after the level elsewhere).
std::string FinishOf(int level) {
  return level == 12 ? "13complete" : std::to_string(level);
}

float FlatDistance(const engine::Vector3& a, const engine::Vector3& b) {
  return std::hypot(a.x - b.x, a.z - b.z);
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
  const engine::Vector3 ahead = craft.transform().forward();
  const float tx = x - at.x, tz = z - at.z;
  const float off =
      std::atan2(ahead.z * tx - ahead.x * tz, ahead.x * tx + ahead.z * tz) * engine::Mathf::Rad2Deg;
  const float size = std::fabs(off);
  if (size > kTurnAt)
    steering_ = off > 0 ? 1 : -1;
  else if (size < kStraightAt)
    steering_ = 0;
  return steering_;
}

RamPilot::Command RamPilot::Next(const engine::GameObject& craft, double now) {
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
      const engine::Vector3 ahead = craft.transform().forward();
      const float side = (ahead.x * (e.z - at.z) - ahead.z * (e.x - at.x)) > 0 ? -1.0f : 1.0f;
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

#include "app/CannonAutopilot.h"

#include <cmath>

#include "app/SceneQuery.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/ScriptedInput.h"
#include "engine/math/Mathf.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "game/state/GameManager.h"

namespace app {

namespace {

using engine::KeyCode;
using engine::Mathf;
using engine::Vector3;

constexpr std::array<KeyCode, 4> kAimKeys = {KeyCode::I, KeyCode::K, KeyCode::J, KeyCode::L};
constexpr size_t kUp = 0, kDown = 1, kLeft = 2, kRight = 3;
// Degrees off the mark that start a turn, and that end it (the barrel turns a third of a degree a frame
// sideways and a sixth up or down).
constexpr float kTurnAt = 0.45f, kTurnedAt = 0.2f;
constexpr float kTiltAt = 0.2f, kTiltedAt = 0.09f;
// The barrel's reach: from level to 17 degrees up.
constexpr float kHighest = 17;
// Between shots, so that the last one's splash can be seen.
constexpr double kReload = 1.3;
// The muzzle's distance ahead of the barrel's pivot.
constexpr float kMuzzle = 2.6f;
// Frames over which a target's motion is watched before it is led.
constexpr int kWatchFrames = 12;
// Degrees a second of turn beyond which a target is not on a course it can be led along.
constexpr float kSteadyTurn = 1.5f;

float Signed(float degrees) {
  return degrees > 180 ? degrees - 360 : degrees;
}

bool Afloat(const engine::GameObject* ship) {
  if (!ship || !ship->activeInHierarchy()) return false;
  const auto* box = ship->GetComponent<engine::BoxCollider>();
  return box && box->enabled();
}

Vector3 Aimpoint(const engine::GameObject& ship) {
  const auto* box = ship.GetComponent<engine::BoxCollider>();
  return box ? box->bounds().center : ship.transform().position();
}

}  // namespace

CannonAutopilot::CannonAutopilot(engine::ScriptedInput& keys) : keys_(keys) {}

bool CannonAutopilot::FindTargets() {
  targets_.clear();
  for (const char* tag : {"Projectile", "Projectile1"})
    for (engine::GameObject* o : engine::GameObject::FindGameObjectsWithTag(tag))
      if (o->GetComponent<engine::Rigidbody>()) targets_.emplace_back(o);
  barrel_ = SceneQuery::FindIncludingInactive("Barrel");
  return !targets_.empty() && barrel_;
}

void CannonAutopilot::Hold(KeyCode key, bool down) {
  for (size_t i = 0; i < kAimKeys.size(); ++i) {
    if (kAimKeys[i] != key || held_[i] == down) continue;
    held_[i] = down;
    if (down)
      keys_.KeyDown(key);
    else
      keys_.KeyUp(key);
  }
}

void CannonAutopilot::Tap(KeyCode key) {
  keys_.KeyDown(key);
  tapped_ = key;
  tapPending_ = true;
}

void CannonAutopilot::ReleaseAll() {
  for (KeyCode k : kAimKeys) Hold(k, false);
  if (tapPending_) {
    keys_.KeyUp(tapped_);
    tapPending_ = false;
  }
}

engine::GameObject* CannonAutopilot::NearestAfloat(const Vector3& from) {
  engine::GameObject* best = nullptr;
  float bestDistance = 0;
  for (const auto& t : targets_) {
    if (!Afloat(t.get())) continue;
    const float d = Vector3::Distance(from, t->transform().position());
    if (!best || d < bestDistance) {
      best = t.get();
      bestDistance = d;
    }
  }
  return best;
}

// Where the barrel must point for a shell to meet the target: the low arc to the point the target will have
// reached by the time the shell gets there.
CannonAutopilot::Aim CannonAutopilot::AimAt(engine::GameObject& barrel, engine::GameObject& target) {
  Aim aim;
  const Vector3 pivot = barrel.transform().position();
  const float g = -engine::Physics::gravity.y;
  const float v = shellSpeed_;
  float flight = 0;
  for (int pass = 0; pass < 4; ++pass) {
    const Vector3 meet = Aimpoint(target) + velocity_ * flight;
    Vector3 flat = meet - pivot;
    flat.y = 0;
    const float yaw = std::atan2(flat.x, flat.z);
    // The shell starts at the muzzle, a little ahead of the pivot.
    const float reach = std::max(flat.magnitude() - kMuzzle, 1.0f);
    const float rise = meet.y - pivot.y;
    const float root = v * v * v * v - g * (g * reach * reach + 2 * rise * v * v);
    if (root < 0) return aim;
    const float angle = std::atan((v * v - std::sqrt(root)) / (g * reach));
    aim.yaw = yaw * Mathf::Rad2Deg;
    aim.pitch = -angle * Mathf::Rad2Deg;
    flight = reach / (v * std::cos(angle));
  }
  aim.reachable = aim.pitch <= 0.05f && aim.pitch >= -kHighest;
  return aim;
}

// The first shell seen in flight shows how fast the cannon throws them.
void CannonAutopilot::LearnShellSpeed() {
  if (speedLearnt_) return;
  engine::GameObject* shell = shellWatched_.get();
  if (!shell) {
    if (lastShot_ < 0 || engine::Time::time - lastShot_ > 0.5) return;
    shellWatched_ = engine::GameObject::Find("Shell");
    return;
  }
  if (engine::Time::time - lastShot_ < 0.1) return;
  if (auto* body = shell->GetComponent<engine::Rigidbody>()) {
    const Vector3 vel = body->velocity();
    const float flat = std::hypot(vel.x, vel.z);
    // Fresh from the muzzle, before gravity has bent its path much.
    const float speed = std::hypot(
        flat, vel.y + static_cast<float>(engine::Time::time - lastShot_) * -engine::Physics::gravity.y);
    if (speed > 1) {
      shellSpeed_ = speed;
      speedLearnt_ = true;
    }
  }
}

bool CannonAutopilot::Drive() {
  if (tapPending_) {
    keys_.KeyUp(tapped_);
    tapPending_ = false;
  }
  const game::GameManager& state = game::GameManager::Instance();
  engine::GameObject* barrel = barrel_.get();
  if (!barrel) return false;
  engine::GameObject* target = NearestAfloat(barrel->transform().position());
  if (!target || state.gamewin) {
    ReleaseAll();
    return false;
  }
  const double now = engine::Time::time;
  if (state.i != 2) {
    ReleaseAll();
    if (now - switchAsked_ > 0.5) {
      Tap(KeyCode::C);
      switchAsked_ = now;
    }
    return true;
  }
  LearnShellSpeed();

  // Watch the target's motion; a new target is watched afresh before it is led.
  const Vector3 seen = target->transform().position();
  const float dt = engine::Time::deltaTime;
  if (tracked_.get() != target) {
    tracked_ = target;
    seenFrames_ = 0;
    velocity_ = Vector3::zero();
  } else if (dt > 0) {
    const Vector3 step = (seen - lastSeen_) / dt;
    velocity_ = seenFrames_ == 0 ? step : velocity_ + (step - velocity_) * 0.2f;
    ++seenFrames_;
  }
  lastSeen_ = seen;
  // A target coming round at the end of its lane would be gone from where a straight course puts it.
  const float heading = target->transform().eulerAngles().y;
  if (seenFrames_ > 0 && dt > 0)
    turnRate_ += (Mathf::DeltaAngle(lastHeading_, heading) / dt - turnRate_) * 0.2f;
  else
    turnRate_ = 0;
  lastHeading_ = heading;

  const Aim aim = AimAt(*barrel, *target);
  const Vector3 now_at = barrel->transform().localEulerAngles();
  const float yawOff = Mathf::DeltaAngle(now_at.y, aim.yaw);
  const float pitchOff = aim.pitch - Signed(now_at.x);
  const bool turning = held_[kLeft] || held_[kRight];
  const bool tilting = held_[kUp] || held_[kDown];
  // One direction at a time: a new one would take over the barrel's turn.
  if (turning) {
    if (std::fabs(yawOff) < kTurnedAt || (yawOff > 0) != held_[kRight]) {
      Hold(KeyCode::J, false);
      Hold(KeyCode::L, false);
    }
    return true;
  }
  if (tilting) {
    if (std::fabs(pitchOff) < kTiltedAt || (pitchOff < 0) != held_[kUp]) {
      Hold(KeyCode::I, false);
      Hold(KeyCode::K, false);
    }
    return true;
  }
  if (std::fabs(yawOff) > kTurnAt) {
    Hold(yawOff > 0 ? KeyCode::L : KeyCode::J, true);
    return true;
  }
  if (aim.reachable && std::fabs(pitchOff) > kTiltAt) {
    Hold(pitchOff < 0 ? KeyCode::I : KeyCode::K, true);
    return true;
  }
  if (aim.reachable && seenFrames_ >= kWatchFrames && std::fabs(turnRate_) < kSteadyTurn &&
      now - lastShot_ > kReload) {
    Tap(KeyCode::Space);
    lastShot_ = now;
    shellWatched_ = nullptr;
  }
  return true;
}

}  // namespace app

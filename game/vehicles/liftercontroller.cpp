/*
 * Moves the forks with constant-speed tweens and mirrors their motion in the `up` and `down` flags
 * of the shared `GameManager`. Releasing a button pauses the tween, so each press resumes the
 * forks before giving them a new target.
 */
#include "game/vehicles/liftercontroller.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "game/state/GameManager.h"

namespace game {

namespace {
constexpr float kForkSpeed = 0.05f;  // local units per second: the full stroke takes 2 s
constexpr float kForksUp = 0.2f;
constexpr float kForksDown = 0.1f;
}  // namespace

void liftercontroller::up() {
  GameManager& g = GameManager::Instance();
  engine::Tween::Resume(up1.get());
  g.up = true;
  g.down = false;
  if (up1)
    engine::Tween::MoveTo(
        up1.get(), engine::TweenArgs().y(kForksUp).speed(kForkSpeed).ease(engine::Ease::Linear).local());
}

void liftercontroller::up2() {
  GameManager& g = GameManager::Instance();
  engine::Tween::Pause(up1.get());
  g.up = false;
  g.down = false;
}

void liftercontroller::down() {
  engine::Tween::Resume(up1.get());
  // The time depends on the distance left: from 0.15 down to 0.1 takes 1 s.
  if (up1)
    engine::Tween::MoveTo(
        up1.get(), engine::TweenArgs().y(kForksDown).speed(kForkSpeed).ease(engine::Ease::Linear).local());
  GameManager::Instance().up = false;
  // `up` clears at once but `down` is raised only after this delay, when the forks have sunk up to
  // 0.025.
  Invoke("wait", 0.5f);
}

void liftercontroller::wait() {
  GameManager::Instance().down = true;
}

}  // namespace game

/*
 * Turns the barrel with constant-speed local tweens, one axis per button, all started through
 * `TurnTowards`. `stop` pauses the barrel's tween, which is why the next turn resumes it first.
 */
#include "game/vehicles/toopcontrol.h"

#include "engine/tween/Tween.h"

namespace game {

namespace {
constexpr float kDegreesPerSecond = 1;

void TurnTowards(engine::GameObject* barrel, bool aboutX, float angle) {
  if (!barrel) return;
  engine::Tween::Resume(barrel);
  engine::TweenArgs args;
  if (aboutX)
    args.x(angle);
  else
    args.y(angle);
  // Fixed speed makes the time depend on the angle left: from 0 to -30 takes 30 s.
  engine::Tween::RotateTo(barrel, args.speed(kDegreesPerSecond).ease(engine::Ease::Linear).local());
}
}  // namespace

void toopcontrol::up() {
  TurnTowards(toopo.get(), true, -30);
}
void toopcontrol::down() {
  TurnTowards(toopo.get(), true, 0);
}
void toopcontrol::right() {
  TurnTowards(toopo.get(), false, -30);
}
void toopcontrol::left() {
  TurnTowards(toopo.get(), false, 30);
}

void toopcontrol::stop() {
  if (toopo) engine::Tween::Pause(toopo.get());
}

}  // namespace game

/*
 * Runs a rise and a descent that start each other through their completion names, both taking
 * their heights from one function.
 */
#include "game/motion/jack1.h"

#include "engine/tween/Tween.h"
#include "game/state/GameManager.h"

namespace game {

using engine::Ease;
using engine::LoopType;
using engine::Tween;
using engine::TweenArgs;

namespace {

// Local y of the two ends, and the seconds waited before a rise.
struct Stroke {
  float high, pause, low;
};

Stroke StrokeOf(int level) {
  // Level 7 travels 0.9 units, about 0.3 s at speed 3.
  if (level == 7) return {0.7f, 0.2f, -0.2f};
  if (level == 6) return {-0.2f, 0.2f, -1.3f};
  return {-0.5f, 0.3f, -1.25f};
}

}  // namespace

void jack1::Start() {
  startMoving();
}

void jack1::startMoving() {
  const Stroke s = StrokeOf(GameManager::Instance().i_CurrentLevel);
  Tween::MoveTo(
      &gameObject(),
      TweenArgs().y(s.high).speed(3).delay(s.pause).ease(Ease::Linear).local().onComplete("moveDown"));
}

void jack1::moveDown() {
  const Stroke s = StrokeOf(GameManager::Instance().i_CurrentLevel);
  Tween::MoveTo(&gameObject(),
                TweenArgs().y(s.low).speed(3).ease(Ease::Linear).local().onComplete("startMoving"));
}

}  // namespace game

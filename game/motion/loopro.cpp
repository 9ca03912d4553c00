/*
 * Two tweens call each other by name on completion. A cycle lasts about 5.6 seconds: 2 of pause,
 * then 3.63 units each way at speed 2.
 */
#include "game/motion/loopro.h"

#include "engine/tween/Tween.h"
#include "game/state/GameManager.h"

namespace game {

using engine::Ease;
using engine::LoopType;
using engine::Tween;
using engine::TweenArgs;

void loopro::Start() {
  startMoving();
}

void loopro::startMoving() {
  Tween::MoveTo(&gameObject(),
                TweenArgs().y(12.75f).speed(2).delay(2).ease(Ease::Linear).local().onComplete("moveDown"));
}

void loopro::moveDown() {
  Tween::MoveTo(&gameObject(),
                TweenArgs().y(9.12f).speed(2).ease(Ease::Linear).local().onComplete("startMoving"));
}

}  // namespace game

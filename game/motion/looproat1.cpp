/*
 * Starts a looping lift and also holds a two-part swing whose halves restart each other by name.
 */
#include "game/motion/looproat1.h"

#include "engine/tween/Tween.h"
#include "game/state/GameManager.h"

namespace game {

using engine::Ease;
using engine::LoopType;
using engine::Tween;
using engine::TweenArgs;

void looproat1::Start() {
  Tween::MoveTo(&gameObject(), TweenArgs().y(4).speed(1).ease(Ease::Linear).local().loop(LoopType::Loop));
}

// The swing covers 60 degrees, from -160 to -100, about 1.1 s at 55 a second.
void looproat1::startMoving() {
  Tween::RotateTo(
      &gameObject(),
      TweenArgs().x(-100).speed(55).delay(0.5f).ease(Ease::Linear).local().onComplete("moveDown"));
}

void looproat1::moveDown() {
  Tween::RotateTo(&gameObject(),
                  TweenArgs().x(-160).speed(55).ease(Ease::Linear).local().onComplete("startMoving"));
}

}  // namespace game

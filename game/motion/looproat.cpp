/*
 * Starts an endless local spin and also holds a pair of swings that call each other on completion;
 * Start calls neither of them.
 */
#include "game/motion/looproat.h"

#include "engine/tween/Tween.h"
#include "game/state/GameManager.h"

namespace game {

using engine::Ease;
using engine::LoopType;
using engine::Tween;
using engine::TweenArgs;

void looproat::Start() {
  Tween::RotateTo(&gameObject(),
                  TweenArgs().x(1080).speed(30).ease(Ease::Linear).local().loop(LoopType::Loop));
}

// The swing covers 50 degrees at 55 a second, about 0.9 s.
void looproat::startMoving() {
  Tween::RotateTo(&gameObject(),
                  TweenArgs().x(-20).speed(55).delay(0.5f).ease(Ease::Linear).local().onComplete("moveDown"));
}

void looproat::moveDown() {
  Tween::RotateTo(&gameObject(),
                  TweenArgs().x(-70).speed(55).ease(Ease::Linear).local().onComplete("startMoving"));
}

}  // namespace game

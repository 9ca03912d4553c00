/*
 * Sets one looping tween going when the object starts and does nothing more after that.
 */
#include "game/motion/arrowmove.h"

#include "engine/tween/Tween.h"
#include "engine/tween/TweenArgs.h"

namespace game {

void arrowmove::Start() {
  engine::Tween::MoveTo(
      &gameObject(),
      engine::TweenArgs().y(3).speed(1).ease(engine::Ease::Linear).loop(engine::LoopType::Loop).local());
}

}  // namespace game

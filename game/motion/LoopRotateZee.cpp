/*
 * One looping tween started once does all the turning; 1080 degrees at 50 a second take 21.6 s a
 * cycle.
 */
#include "game/motion/LoopRotateZee.h"

#include "engine/tween/Tween.h"
#include "engine/tween/TweenArgs.h"

namespace game {

void LoopRotateZee::Start() {
  engine::Tween::RotateTo(
      &gameObject(),
      engine::TweenArgs().x(1080).speed(50).ease(engine::Ease::Linear).loop(engine::LoopType::Loop).local());
}

}  // namespace game

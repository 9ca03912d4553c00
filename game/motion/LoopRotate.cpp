/*
 * One looping tween started once does all the turning; 1080 degrees at 100 a second take 10.8 s a
 * cycle.
 */
#include "game/motion/LoopRotate.h"

#include "engine/tween/Tween.h"
#include "engine/tween/TweenArgs.h"

namespace game {

void LoopRotate::Start() {
  engine::Tween::RotateTo(
      &gameObject(),
      engine::TweenArgs().y(1080).speed(100).ease(engine::Ease::Linear).loop(engine::LoopType::Loop).local());
}

}  // namespace game

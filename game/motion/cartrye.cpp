/*
 * Starts one looping turn; linear easing keeps the pace even, with no slowing towards the end of a
 * pass.
 */
#include "game/motion/cartrye.h"

#include "engine/tween/Tween.h"
#include "game/state/GameManager.h"

namespace game {

using engine::Ease;
using engine::LoopType;
using engine::Tween;
using engine::TweenArgs;

void cartrye::Start() {
  Tween::RotateTo(&gameObject(), TweenArgs().x(-1080).speed(300).ease(Ease::Linear).loop(LoopType::Loop));
}

}  // namespace game

/*
 * Starts a single tween without a loop; y and z get targets, x gets none.
 */
#include "game/motion/dogmove.h"

#include "engine/tween/Tween.h"
#include "game/state/GameManager.h"

namespace game {

using engine::Ease;
using engine::LoopType;
using engine::Tween;
using engine::TweenArgs;

void dogmove::Start() {
  Tween::MoveTo(&gameObject(), TweenArgs().z(-8).y(1.93f).speed(1.5f).ease(Ease::Linear).local());
}

}  // namespace game

/*
 * Hands the whole spin to one looping, linear tween at the start, so there is no Update.
 */
#include "game/motion/loadingrota.h"

#include "engine/tween/Tween.h"
#include "game/state/GameManager.h"

namespace game {

using engine::Ease;
using engine::LoopType;
using engine::Tween;
using engine::TweenArgs;

void loadingrota::Start() {
  Tween::RotateTo(&gameObject(), TweenArgs().z(-1080).speed(100).ease(Ease::Linear).loop(LoopType::Loop));
}

}  // namespace game

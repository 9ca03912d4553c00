/*
 * Starts a single looping tween in world space: 1080 degrees at 35 a second take about 31 s a
 * cycle.
 */
#include "game/motion/MOVETRYE.h"

#include "engine/tween/Tween.h"
#include "game/state/GameManager.h"

namespace game {

using engine::Ease;
using engine::LoopType;
using engine::Tween;
using engine::TweenArgs;

void MOVETRYE::Start() {
  Tween::RotateTo(&gameObject(), TweenArgs().x(-1080).speed(35).ease(Ease::Linear).loop(LoopType::Loop));
}

}  // namespace game

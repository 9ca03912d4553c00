/*
 * Starts one slow tween without a loop on two levels and leaves the object alone on the others.
 */
#include "game/motion/updown.h"

#include "engine/tween/Tween.h"
#include "game/state/GameManager.h"

namespace game {

using engine::Ease;
using engine::LoopType;
using engine::Tween;
using engine::TweenArgs;

void updown::Start() {
  const int level = GameManager::Instance().i_CurrentLevel;
  if (level != 2 && level != 11) return;
  Tween::MoveTo(&gameObject(), TweenArgs().y(0.00034f).speed(0.003f).ease(Ease::Linear).local());
}

}  // namespace game

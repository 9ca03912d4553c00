/*
 * Starts a single linear walk to local z 610 on three levels; on level 10 the lady is activated
 * before the tween begins.
 */
#include "game/motion/walk.h"

#include "engine/tween/Tween.h"
#include "game/state/GameManager.h"

namespace game {

using engine::Ease;
using engine::LoopType;
using engine::Tween;
using engine::TweenArgs;

void walk::Start() {
  const int level = GameManager::Instance().i_CurrentLevel;
  if (level != 1 && level != 6 && level != 10) return;
  if (level == 10 && lady) lady->SetActive(true);
  Tween::MoveTo(&gameObject(), TweenArgs().z(610).speed(1).ease(Ease::Linear).local());
}

}  // namespace game

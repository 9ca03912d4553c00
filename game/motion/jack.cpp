/*
 * Two tweens keep each other going: the end of the rise calls moveDown by name, the end of the
 * descent calls startMoving.
 */
#include "game/motion/jack.h"

#include "engine/tween/Tween.h"
#include "game/state/GameManager.h"

namespace game {

using engine::Ease;
using engine::LoopType;
using engine::Tween;
using engine::TweenArgs;

void jack::Start() {
  startMoving();
}

void jack::startMoving() {
  Tween::MoveTo(&gameObject(),
                TweenArgs().y(-0.5f).speed(3).delay(0.5f).ease(Ease::Linear).local().onComplete("moveDown"));
}

void jack::moveDown() {
  // Read again at each descent, not stored at the start.
  const float low = GameManager::Instance().i_CurrentLevel == 3 ? -1.45f : -1.4f;
  Tween::MoveTo(&gameObject(),
                TweenArgs().y(low).speed(3).ease(Ease::Linear).local().onComplete("startMoving"));
}

}  // namespace game

/*
 * The two moves call each other by name after a delay, which must match the tween's two seconds or
 * a leg would be cut short or followed by a wait.
 */
#include "game/motion/FinishMove.h"

#include "engine/tween/Tween.h"
#include "game/state/GameManager.h"

namespace game {

using engine::Ease;
using engine::LoopType;
using engine::Tween;
using engine::TweenArgs;

void FinishMove::Start() {
  MoveLeft();
}

void FinishMove::MoveLeft() {
  Tween::MoveTo(&gameObject(), TweenArgs().x(-3.5f).time(2).ease(Ease::Linear).local());
  Invoke("MoveRight", 2);
}

void FinishMove::MoveRight() {
  Tween::MoveTo(&gameObject(), TweenArgs().x(3.5f).time(2).ease(Ease::Linear).local());
  Invoke("MoveLeft", 2);
}

}  // namespace game

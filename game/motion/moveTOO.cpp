/*
 * Builds one tween from its public fields; `axis` and `timeOrSpeed` hold argument keys, so their
 * text decides which arguments get set.
 */
#include "game/motion/moveTOO.h"

#include "engine/tween/Tween.h"
#include "game/state/GameManager.h"

namespace game {

using engine::Ease;
using engine::LoopType;
using engine::Tween;
using engine::TweenArgs;

void moveTOO::Start() {
  TweenArgs args;
  args.Set(axis, value)
      .Set(timeOrSpeed, ThatValueTime)
      .delay(delay)
      .ease(Ease::Linear)
      .local()
      .loop(LoopType::None);
  Tween::RotateTo(&gameObject(), args);
}

}  // namespace game

/*
 * Starts one endless ping-pong move along x, half a second each way.
 */
#include "game/frontend/LeftArrowEffect.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"

namespace game {

using engine::Ease;
using engine::LoopType;
using engine::Tween;
using engine::TweenArgs;

void LeftArrowEffect::Start() {
  // Read once: the target is fixed from this position, so an arrow at x 1 swings to 1.2.
  const engine::Vector3 p = gameObject().transform().position();
  Tween::MoveTo(&gameObject(), TweenArgs()
                                   .position({p.x + 0.2f, p.y, 0})
                                   .time(0.5f)
                                   .ease(Ease::OutSine)
                                   .loop(LoopType::PingPong));
}

}  // namespace game

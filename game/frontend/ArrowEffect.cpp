/*
 * Sets one endless ping-pong tween on the object's x scale at start; no work is done per frame.
 */
#include "game/frontend/ArrowEffect.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"

namespace game {

using engine::Ease;
using engine::LoopType;
using engine::Tween;
using engine::TweenArgs;

void ArrowEffect::Start() {
  Tween::ScaleTo(&gameObject(), TweenArgs().x(0.98f).speed(0.1f).ease(Ease::Linear).loop(LoopType::PingPong));
}

}  // namespace game

/*
 * Starts one endless tween: a second from the current scale to 0.6 and, by ping-pong, a second
 * back.
 */
#include "game/frontend/ScaleBtnEffect.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"

namespace game {

using engine::Ease;
using engine::LoopType;
using engine::Tween;
using engine::TweenArgs;

void ScaleBtnEffect::Start() {
  Tween::ScaleTo(&gameObject(),
                 TweenArgs().scale({0.6f, 0.6f, 0.6f}).time(1).ease(Ease::InCubic).loop(LoopType::PingPong));
}

}  // namespace game

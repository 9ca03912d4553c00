/*
 * Tilts the object once and then leaves an endless ping-pong rotation running.
 */
#include "game/frontend/ButtonEffect.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"

namespace game {

using engine::Ease;
using engine::LoopType;
using engine::Tween;
using engine::TweenArgs;

void ButtonEffect::Start() {
  // Comes before the tween, which swings from the angle it finds.
  gameObject().transform().Rotate({0, 0, 5});
  Tween::RotateTo(&gameObject(),
                  TweenArgs().z(-5).speed(45).ease(Ease::Linear).loop(LoopType::PingPong));
}

}  // namespace game

/*
 * The tilt comes before the tween, which so starts from the tipped pose and runs for about 750 s.
 */
#include "game/motion/Rotation.h"

#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenArgs.h"

namespace game {

void Rotation::Start() {
  transform().Rotate(engine::Vector3(0, 0, 5));
  engine::Tween::RotateTo(&gameObject(), engine::TweenArgs().z(-15000).speed(20).ease(engine::Ease::Linear));
}

}  // namespace game

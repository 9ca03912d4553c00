/*
 * Turns by frame time, so a 0.02 s frame adds 3.6 degrees.
 */
#include "game/motion/StopRotation.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace game {

void StopRotation::Update() {
  transform().Rotate(engine::Vector3(0, 180 * engine::Time::deltaTime, 0));
}

}  // namespace game

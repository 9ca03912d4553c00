/*
 * The sideways step is scaled by frame time: speed 5 over 0.02 s moves 0.1 units before the object
 * turns.
 */
#include "game/motion/Look_AtRight.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/motion/Facing.h"

namespace game {

void Look_AtRight::Update() {
  motion::SlideAndFace(transform(), mainTarget.get(), speed * engine::Time::deltaTime);
}

}  // namespace game

/*
 * Scales the sideways speed by the frame time, so the pace ignores the frame rate.
 */
#include "game/motion/lookat.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/motion/Facing.h"

namespace game {

void lookat::Update() {
  motion::SlideAndFace(transform(), target.get(), speed * engine::Time::deltaTime);
}

}  // namespace game

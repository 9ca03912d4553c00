/*
 * Hands the turning to `motion::Face` each frame, which ignores a missing `point`.
 */
#include "game/motion/ArrowLookAt.h"

#include "game/motion/Facing.h"

namespace game {

void ArrowLookAt::Update() {
  motion::Face(transform(), point.get());
}

}  // namespace game

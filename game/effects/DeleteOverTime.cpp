/*
 * Either queues one delayed destroy at start or checks each frame for the last child's end,
 * skipping an object already being destroyed.
 */
#include "game/effects/DeleteOverTime.h"

#include "engine/core/GameObject.h"

namespace game {

void DeleteOverTime::Start() {
  if (!deleteAfterChilderen) engine::Destroy(&gameObject(), deleteAfter);
}

void DeleteOverTime::Update() {
  if (deleteAfterChilderen && gameObject().transform().childCount() == 0 && !gameObject().destroying())
    engine::Destroy(&gameObject());
}

}  // namespace game

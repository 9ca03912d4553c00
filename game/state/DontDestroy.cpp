/*
 * Marks its own game object as persistent once, at start.
 */
#include "game/state/DontDestroy.h"

#include "engine/core/GameObject.h"

namespace game {

void DontDestroy::Start() {
  engine::DontDestroyOnLoad(&gameObject());
}

}  // namespace game

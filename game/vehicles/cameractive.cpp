/*
 * Flips one flag per press to pick the active camera; the scene's own setup holds until the first
 * press.
 */
#include "game/vehicles/cameractive.h"

#include "game/common/SceneSwitches.h"

namespace game {

void cameractive::Start() {
  check = false;
}

void cameractive::camer() {
  scene::SetActive(cam, !check);
  scene::SetActive(cam1, check);
  check = !check;
}

}  // namespace game

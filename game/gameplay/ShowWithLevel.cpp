/*
 * Shows `parts` before hiding `hidden`, so an object in both lists ends up hidden.
 */
#include "game/gameplay/ShowWithLevel.h"

#include "game/common/SceneSwitches.h"

namespace game {

void ShowWithLevel::Start() {
  for (const auto& part : parts) scene::SetActive(part, true);
  for (const auto& part : hidden) scene::SetActive(part, false);
}

}  // namespace game

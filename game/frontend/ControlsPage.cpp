/*
 * Switches one page object on and off, keeping no state itself.
 */
#include "game/frontend/ControlsPage.h"

#include "game/common/SceneSwitches.h"

namespace game {

void ControlsPage::Show() {
  scene::SetActive(page, true);
}

void ControlsPage::Hide() {
  scene::SetActive(page, false);
}

}  // namespace game

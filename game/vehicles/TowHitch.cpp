/*
 * Shows the towing controls according to the shared control set and lowers the hitch by activating
 * it.
 */
#include "game/vehicles/TowHitch.h"

#include "engine/core/GameObject.h"
#include "game/common/SceneSwitches.h"
#include "game/state/GameManager.h"

namespace game {

namespace {
constexpr int kTruckControls = 2;
constexpr int kTowingControls = 3;
}  // namespace

void TowHitch::Update() {
  const int set = GameManager::Instance().i;
  const bool driven = set == kTruckControls || set == kTowingControls;
  // Switches only on a change, not every frame.
  if (controls && controls->activeSelf() != driven) controls->SetActive(driven);
}

void TowHitch::OnDisable() {
  // Update stops while disabled, so the controls are hidden here.
  scene::SetActive(controls, false);
}

void TowHitch::Lower() {
  scene::SetActive(hitch, true);
}

bool TowHitch::lowered() const {
  return hitch && hitch->activeSelf();
}

}  // namespace game

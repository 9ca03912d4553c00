/*
 * Switches cameras, mini-map and respawn point to the craft in one pass, run from Start for
 * control set 0 or from Update once the shared control set matches.
 */
#include "game/vehicles/CraftHandover.h"

#include "engine/core/GameObject.h"
#include "engine/vehicles/FollowCamera.h"
#include "engine/vehicles/MiniMap.h"
#include "game/common/SceneSwitches.h"
#include "game/gameplay/GameController.h"
#include "game/state/GameManager.h"

namespace game {

void CraftHandover::Start() {
  if (controlSet == 0) HandOver();
}

void CraftHandover::Update() {
  if (!done_ && controlSet != 0 && GameManager::Instance().i == controlSet) HandOver();
}

void CraftHandover::HandOver() {
  // Set before the craft check, so an empty craft ends the matter and Update doesn't try again.
  done_ = true;
  if (!craft) return;
  scene::SetKinematic(ship, true);
  for (const auto& part : hidden) scene::SetActive(part, false);
  for (const auto& cam : cameras)
    if (cam)
      if (auto* follow = cam->GetComponent<engine::FollowCamera>()) {
        follow->target = craft;
        follow->SnapToTarget();
      }
  if (auto* miniMap = map ? map->GetComponent<engine::MiniMap>() : nullptr) miniMap->SetTarget(craft.get());
  if (GameController* controller = GameController::instance) {
    controller->position = craft;
    if (controller->Reset) controller->Reset->transform().SetPosition(craft->transform().position());
  }
  // Comes last, so listeners find the cameras, map and controller already switched.
  onHandOver.Invoke();
}

}  // namespace game

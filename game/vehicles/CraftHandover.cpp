#include "game/vehicles/CraftHandover.h"

#include "engine/core/GameObject.h"
#include "engine/vehicles/FollowCamera.h"
#include "game/common/SceneSwitches.h"
#include "game/gameplay/GameController.h"

namespace game {

void CraftHandover::Start() {
  if (!craft) return;
  scene::SetKinematic(ship, true);
  for (const auto& part : hidden) scene::SetActive(part, false);
  for (const auto& cam : cameras)
    if (cam)
      if (auto* follow = cam->GetComponent<engine::FollowCamera>()) {
        follow->target = craft;
        follow->SnapToTarget();
      }
  if (GameController* controller = GameController::instance) {
    controller->position = craft;
    if (controller->Reset) controller->Reset->transform().SetPosition(craft->transform().position());
  }
}

}  // namespace game

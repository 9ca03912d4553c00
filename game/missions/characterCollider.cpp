/*
 * Ends a level when its character enters the goal volume that belongs to that level. Level 8 goes
 * straight to the completion dialog, while levels 3 to 7 play an animation first.
 */
#include "game/missions/characterCollider.h"

#include <string>

#include "engine/physics/Collider.h"
#include "game/common/SceneSwitches.h"
#include "game/gameplay/GameController.h"
#include "game/state/GameManager.h"

namespace game {

void characterCollider::OnTriggerEnter(engine::Collider& other) {
  GameManager& g = GameManager::Instance();
  // Cleared on entering any trigger, even one that is no goal.
  g.b_IsDialogOpened = false;
  engine::GameObject& goal = other.gameObject();
  if (!goal.CompareTag("MissionCollider")) return;
  const int level = g.i_CurrentLevel;
  // On level 5 only "Collider5" passes, so another level's goal has no effect.
  if (level < 3 || level > 8 || goal.name() != "Collider" + std::to_string(level)) return;
  if (GameController* controller = GameController::OfGamePlay()) {
    if (level == 8)
      controller->ShowLevelCompleteDialog();
    else
      controller->ShowAnimation();
  }
  scene::SetActive(g.LevelRoot(level), false);
}

}  // namespace game

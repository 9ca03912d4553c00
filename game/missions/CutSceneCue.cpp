/*
 * Requests the cut-scene from Start, so showing the object again does not replay it.
 */
#include "game/missions/CutSceneCue.h"

#include "game/gameplay/GameController.h"

namespace game {

void CutSceneCue::Start() {
  if (GameController* controller = GameController::OfGamePlay()) controller->ShowAnimation();
}

}  // namespace game

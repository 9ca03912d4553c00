/*
 * Opens the game-over dialog through the gameplay controller on each collision with traffic;
 * without a controller, or without a colliding object, nothing happens.
 */
#include "game/missions/gameoverTrigger.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collision.h"
#include "game/gameplay/GameController.h"

namespace game {

void gameoverTrigger::OnCollisionEnter(const engine::Collision& collision) {
  engine::GameObject* other = collision.gameObject();
  if (!other || !other->CompareTag("TrafficCar")) return;
  if (GameController* controller = GameController::OfGamePlay()) controller->ShowGameOverDialog();
}

}  // namespace game

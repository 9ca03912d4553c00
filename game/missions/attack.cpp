/*
 * Drives a pursuer until it strikes the player's car, then ends the level. The strike sets check,
 * which stops the movement in FixedUpdate, and the delayed wait raises the failure flags before it
 * opens the dialog.
 */
#include "game/missions/attack.h"

#include "engine/core/Time.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Animation.h"
#include "game/common/SceneSwitches.h"
#include "game/gameplay/GameController.h"
#include "game/missions/FailureSteps.h"
#include "game/state/GameManager.h"

namespace game {

void attack::Start() {
  speed = 3;
  check = false;
}

void attack::FixedUpdate() {
  if (check) return;
  transform().Translate(engine::Vector3::forward() * (speed * engine::Time::fixedDeltaTime));
  // Turning comes after moving, so each step follows the heading set by the step before; without a
  // target the heading stays as it is.
  if (Target) transform().LookAt(Target->transform());
}

void attack::OnCollisionEnter(const engine::Collision& collision) {
  engine::GameObject* other = collision.gameObject();
  if (!other || !other->CompareTag("myCar")) return;
  if (engine::Rigidbody* body = collision.rigidbody.get()) body->SetIsKinematic(true);
  check = true;
  if (auto* anim = gameObject().GetComponent<engine::Animation>()) anim->Play("Attack");
  speed = 0;
  Invoke("wait", 1);
}

void attack::wait() {
  // Asked again here because the level may have ended in another way during the second since the
  // strike.
  if (!failure::MayEnd()) return;
  GameManager& g = GameManager::Instance();
  g.falling = true;
  g.gameover = true;
  scene::SetButtonEnabled("PauseBtn", false);
  if (GameController* controller = GameController::OfGamePlay()) controller->ShowGameOverDialog();
}

}  // namespace game

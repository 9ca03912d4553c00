/*
 * Plays out a crash that counts as a win. The contact hides the HUD, marks the win and swaps the
 * player for the camer object at once; the goal is settled by wait three seconds later, which
 * leaves time to see the scene.
 */
#include "game/missions/accdient.h"

#include "engine/physics/Collision.h"
#include "game/common/SceneSwitches.h"
#include "game/gameplay/GameController.h"
#include "game/state/GameManager.h"

namespace game {

using engine::GameObject;

void accdient::OnCollisionEnter(const engine::Collision& collision) {
  GameObject* other = collision.gameObject();
  if (!other || !other->CompareTag("accid")) return;
  GameManager& g = GameManager::Instance();
  hide();
  g.gamewin = true;
  scene::SetActive(camer, true);
  other->SetActive(false);
  scene::SetActive(player, false);
  // Adds more than the three seconds that pass before wait runs.
  g.timer += 5;
  Invoke("wait", 3);
}

void accdient::hide() {
  scene::SetActive(map, false);
  for (size_t k = 0; k < 4; ++k) scene::SetLocalScale(scene::At(controls, k), engine::Vector3::zero());
  scene::SetActive(cambtn, false);
  scene::SetTimerAndPauseShown(false);
}

void accdient::wait() {
  GameController::SettleGoal(GameController::OfGamePlay());
}

}  // namespace game

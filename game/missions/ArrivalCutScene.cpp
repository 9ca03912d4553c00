/*
 * Ends the craft's voyage at a trigger volume: it checks the game state and who entered, then
 * freezes the craft, resets the lever, stops the countdown and asks GameController for the
 * cut-scene.
 */
#include "game/missions/ArrivalCutScene.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Slider.h"
#include "game/common/SceneSwitches.h"
#include "game/gameplay/GameController.h"
#include "game/state/GameManager.h"

namespace game {

namespace {
constexpr float kLeverNeutral = 0.35f;
}

void ArrivalCutScene::OnTriggerEnter(engine::Collider& other) {
  GameManager& g = GameManager::Instance();
  if (arrived_ || !craft || g.i != 1 || g.gamewin || g.gameover || g.pause) return;
  const engine::Rigidbody* body = other.attachedRigidbody();
  // A collider on a child object still counts as the craft, because the object owning its rigid
  // body is compared.
  if (&(body ? body->gameObject() : other.gameObject()) != craft.get()) return;
  GameController* controller = GameController::OfGamePlay();
  if (!controller) return;
  // Set after the controller is found, so an entry without one does not use up the single arrival.
  arrived_ = true;
  scene::SetKinematic(craft, true);
  if (auto* slider = lever ? lever->GetComponent<engine::Slider>() : nullptr) slider->SetValue(kLeverNeutral);
  scene::SetCanvasEnabled("ZentCanvas", false);
  g.b_IsTimeEnable = false;
  controller->ShowAnimation();
}

}  // namespace game

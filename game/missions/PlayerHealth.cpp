/*
 * Takes health from the player on contact with the rammer and starts and stops the rammer's
 * driver. Update reads the car controller each frame, while the trigger reads it again so that the
 * damage fits the speed at impact. Health lives in the shared GameManager, so it outlasts this
 * object's Start.
 */
#include "game/missions/PlayerHealth.h"

#include "engine/physics/Collider.h"
#include "engine/vehicles/CarAI.h"
#include "engine/vehicles/CarController.h"
#include "game/common/SceneSwitches.h"
#include "game/missions/FailureSteps.h"
#include "game/state/GameManager.h"

namespace game {

namespace {

constexpr float kFastHit = 30;
constexpr int kLastLightLevel = 7;

float Damage(float speed, int level) {
  // The limit is strict: speed 30 on level 7 costs 0.1, speed 31 costs 0.2, and speed 31 on level
  // 8 costs 0.125.
  if (speed > kFastHit) return level <= kLastLightLevel ? 0.2f : 0.125f;
  return level <= kLastLightLevel ? 0.1f : 0.0675f;
}

}  // namespace

void PlayerHealth::Start() {
  barprogress = 1;
  ok = false;
  underWay_ = false;
}

void PlayerHealth::Update() {
  auto* car = aicar ? aicar->GetComponent<engine::CarController>() : nullptr;
  if (!car) return;
  carspeed = car->speed();
  if (carspeed > 0) underWay_ = true;
  if (!underWay_) return;
  if (auto* driver = aicar->GetComponent<engine::CarAI>()) driver->SetEnabled(carspeed > 0);
}

void PlayerHealth::OnTriggerEnter(engine::Collider& other) {
  GameManager& g = GameManager::Instance();
  if (other.gameObject().CompareTag("myCar")) {
    auto* car = aicar ? aicar->GetComponent<engine::CarController>() : nullptr;
    if (!car) return;
    carspeed = car->speed();
    g.barfilling -= Damage(carspeed, g.i_CurrentLevel);
    failure::SetClipWidth(bar.get(), g.barfilling);
  }
  // Tested for whatever enters, not just the player's craft, since other code can change the
  // shared health too.
  if (g.barfilling <= 0 && g.popcheck == 0 && failure::MayEnd()) {
    scene::SetButtonEnabled("PauseBtn", false);
    failure::Lose();
  }
}

}  // namespace game

/*
 * Answers contact with fire by taking the controls away and scheduling a loss. The four controls
 * are shrunk to nothing and their buttons disabled, and the delayed `wait` ends the level only if
 * the failure check still allows it.
 */
#include "game/missions/fires.h"

#include "engine/physics/Collider.h"
#include "engine/ui/Button.h"
#include "game/common/SceneSwitches.h"
#include "game/missions/FailureSteps.h"
#include "game/state/GameManager.h"

namespace game {

namespace {
constexpr float kEndAfter = 5;
constexpr float kExtraSeconds = 7;
}  // namespace

void fires::Start() {
  check = false;
}

void fires::Update() {
  if (check) scene::SetActive(scene::At(fir, 0), true);
}

void fires::OnTriggerEnter(engine::Collider& other) {
  GameManager& g = GameManager::Instance();
  if (!other.gameObject().CompareTag("fire") || g.popcheck != 0) return;
  // The burning effect depends on `indicate`, but the loss below is scheduled either way.
  if (g.indicate == 1) check = true;
  scene::SetTimerAndPauseShown(false);
  failure::StopTicking(timer.get());
  for (size_t k = 0; k < 4; ++k) {
    engine::GameObject* control = scene::At(controls, k);
    scene::SetLocalScale(control, engine::Vector3::zero());
    if (auto* button = control ? control->GetComponent<engine::Button>() : nullptr) button->SetEnabled(false);
  }
  // More seconds are added than the delay lasts, 7 against 5.
  g.timer += kExtraSeconds;
  Invoke("wait", kEndAfter);
}

void fires::wait() {
  if (failure::MayEnd()) failure::Lose();
}

}  // namespace game

/*
 * Shared steps for ending a level in failure, with helpers that change nothing when the object or
 * its component is absent. Lose does not ask MayEnd itself, so the caller tests first.
 */
#include "game/missions/FailureSteps.h"

#include "engine/audio/AudioSource.h"
#include "engine/ui/ClippedSprite.h"
#include "game/common/SceneSwitches.h"
#include "game/gameplay/GameController.h"
#include "game/state/GameManager.h"

namespace game::failure {

bool MayEnd() {
  const GameManager& g = GameManager::Instance();
  return !g.gamewin && !g.pause && !g.time;
}

void StopTicking(engine::GameObject* timer) {
  if (auto* source = timer ? timer->GetComponent<engine::AudioSource>() : nullptr) source->Stop();
}

void SetClipWidth(engine::GameObject* bar, float width) {
  if (auto* sprite = bar ? bar->GetComponent<engine::ClippedSprite>() : nullptr)
    sprite->clipRect = engine::Rect{0, 0, width, 1};
}

// A width of 0 stays distinct from the -1 of a missing sprite.
float ClipWidth(engine::GameObject* bar) {
  auto* sprite = bar ? bar->GetComponent<engine::ClippedSprite>() : nullptr;
  return sprite ? sprite->clipRect.width : -1;
}

// Both ends are included: 0 and 4 scale five entries.
void HideControls(const std::vector<engine::Ref<engine::GameObject>>& controls, size_t first, size_t last) {
  for (size_t k = first; k <= last; ++k)
    scene::SetLocalScale(scene::At(controls, k), engine::Vector3::zero());
}

// The flags are set first, so the loss stands even when no controller is found.
void Lose() {
  GameManager& g = GameManager::Instance();
  g.popcheck = 1;
  g.gameover = true;
  if (GameController* controller = GameController::OfGamePlay()) controller->ShowGameOverDialog();
}

}  // namespace game::failure

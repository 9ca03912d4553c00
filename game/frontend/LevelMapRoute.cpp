/*
 * Moves the boat along the level markers as a chain of tweens: SailTo starts one leg, the tween
 * calls Reached by name on this object, and Reached runs the map's stop operation and starts the
 * next leg until the destination is met. Level buttons go through StartLevel, which does not wait
 * for the boat.
 */
#include "game/frontend/LevelMapRoute.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/tween/Tween.h"
#include "engine/ui/SpriteButton.h"
#include "game/common/SceneSwitches.h"
#include "game/frontend/ScaleBtnEffect.h"
#include "game/frontend/boatmove.h"
#include "game/frontend/levelselection.h"
#include "game/state/GameManager.h"

namespace game {

namespace {

constexpr engine::Vector3 kMooring{0.85f, 0.25f, -0.2f};

}  // namespace

int LevelMapRoute::Destination() const {
  // A current level beyond the last marker stops at the last one: 15 with 12 stops gives 12.
  return std::clamp(GameManager::Instance().i_CurrentLevel, 1, static_cast<int>(stops.size()));
}

void LevelMapRoute::Start() {
  reached = 1;
  if (engine::GameObject* first = scene::At(stops, 0); first && boat)
    boat->transform().SetPosition(first->transform().position() + kMooring);
  if (Destination() == 1) {
    // No stop serves level 1: its button is ready when the boat has not left.
    if (engine::GameObject* button = firstLevel.get()) {
      if (auto* b = button->GetComponent<engine::SpriteButton>()) b->SetEnabled(true);
      if (auto* pulse = button->GetComponent<ScaleBtnEffect>()) pulse->SetEnabled(true);
    }
    return;
  }
  // The boat already lies at marker 1, so the first leg goes to 2.
  SailTo(2);
}

// Takes a level number from 1, so level 2 uses stops[1]. With no marker or no boat there is no
// tween, and so no further call to Reached: the voyage ends there.
void LevelMapRoute::SailTo(int n) {
  engine::GameObject* marker = scene::At(stops, static_cast<size_t>(n - 1));
  if (!marker || !boat) return;
  engine::Tween::MoveTo(boat.get(), engine::TweenArgs()
                                        .position(marker->transform().position() + kMooring)
                                        .time(kLegTime)
                                        .ease(engine::Ease::InOutSine)
                                        .onComplete("Reached")
                                        .onCompleteTarget(&gameObject()));
}

void LevelMapRoute::Reached() {
  reached += 1;
  auto* map = GetComponent<boatmove>();
  if (const boatmove::Stop stop = boatmove::StopFor(reached); map && stop) (map->*stop)();
  if (reached < Destination()) SailTo(reached + 1);
}

void LevelMapRoute::StartLevel(int n) {
  // The current level may be started even when IsOpen refuses it.
  if (!levelselection::IsOpen(n) && n != GameManager::Instance().i_CurrentLevel) return;
  GameManager::Instance().i_CurrentLevel = n;
  scene::SetActive(loading, true);
  engine::SceneManager::LoadSceneAsync(2);
}

void LevelMapRoute::backlevel() {
  engine::SceneManager::LoadScene(0);
}

}  // namespace game

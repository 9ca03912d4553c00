/*
 * Each frame turns what the scene shows into a wanted key state, and passes a key event on only
 * when that state changes.
 */
#include "app/LiftPilot.h"

#include "app/SceneQuery.h"
#include "engine/core/GameObject.h"
#include "engine/input/ScriptedInput.h"
#include "game/state/GameManager.h"

namespace app {

bool LiftPilot::Drive() {
  const engine::GameObject* lower = engine::GameObject::Find("LiftLowerBtn");
  const bool working = lower && SceneQuery::Shown(*lower) && game::GameManager::Instance().count == 1;
  Hold(working);
  return working;
}

void LiftPilot::ReleaseAll() {
  Hold(false);
}

void LiftPilot::Hold(bool down) {
  // Without this check, a held key would get a new KeyDown every frame.
  if (holding_ == down) return;
  holding_ = down;
  if (down)
    keys_.KeyDown(engine::KeyCode::F);
  else
    keys_.KeyUp(engine::KeyCode::F);
}

}  // namespace app

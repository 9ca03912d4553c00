/*
 * Swaps the cargo displays as the shared lift flags and the tag in the trigger call for it. Each
 * step tests three hand-overs; each one that applies changes two displays, sets its own flag and
 * calls `Unhide`, which notifies the goal, moves the forks and clears the lift flags.
 */
#include "game/missions/load.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Tween.h"
#include "game/common/SceneSwitches.h"
#include "game/missions/GameWin.h"
#include "game/state/GameManager.h"

namespace game {

using engine::GameObject;
using engine::Vector3;

void load::Start() {
  check = check1 = check2 = false;
}

void load::OnTriggerStay(engine::Collider& other) {
  const GameManager& g = GameManager::Instance();
  GameObject& cargo = other.gameObject();
  // The forks' state is read once for the step: a raised lift hands over every state still waiting.
  const bool up = g.up, down = g.down;
  // With `up` set and all three checks false, all three run in one step and leave entries 1 and 2
  // shown, 0 and 3 hidden.
  const bool first = (cargo.CompareTag("up") && down) || (up && !check);
  const bool second = (cargo.CompareTag("down") && down) || (up && !check1);
  const bool third = (cargo.CompareTag("up1") && down) || (up && !check2);
  if (first) {
    scene::SetActive(scene::At(loads, 0), false);
    scene::SetActive(scene::At(loads, 1), true);
    check = true;
    Unhide();
  }
  if (second) {
    scene::SetActive(scene::At(loads, 1), false);
    scene::SetActive(scene::At(loads, 2), true);
    check1 = true;
    Unhide();
  }
  if (third) {
    scene::SetActive(scene::At(loads, 3), false);
    scene::SetActive(scene::At(loads, 1), true);
    check2 = true;
    Unhide();
  }
}

void load::Unhide() {
  if (auto* goal = gameObject().GetComponent<GameWin>()) goal->unhide1();
  if (up1)
    engine::Tween::MoveTo(up1.get(),
                          engine::TweenArgs().y(0.1f).speed(0.05f).ease(engine::Ease::Linear).local());
  GameManager& g = GameManager::Instance();
  // Clearing both here keeps the next step from repeating the hand-over.
  g.up = g.down = false;
}

}  // namespace game

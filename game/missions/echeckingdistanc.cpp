/*
 * Each frame this measures how far the player is from this object and, on the first frame within
 * the level's range, marks the level won and starts a chain that then runs by itself. `fadeOut`
 * repeats until its fade step reports nothing left, `fadeIn` does the same, and `wait` settles the
 * goal. The `check` flag keeps the chain from starting twice.
 */
#include "game/missions/echeckingdistanc.h"

#include "engine/audio/AudioListener.h"
#include "engine/core/GameObject.h"
#include "game/common/SceneSwitches.h"
#include "game/gameplay/GameController.h"
#include "game/gameplay/controlshide.h"
#include "game/missions/EscortTables.h"
#include "game/state/GameManager.h"

namespace game {

using engine::GameObject;

void echeckingdistanc::Start() {
  check = false;
}

void echeckingdistanc::Update() {
  GameManager& g = GameManager::Instance();
  GameObject* craft = player.get();
  if (!craft) return;
  zDist = engine::Vector3::Distance(craft->transform().position(), transform().position());
  y_euler = craft->transform().eulerAngles().y - transform().eulerAngles().y;
  const std::optional<float> range = EscortRange(g.i_CurrentLevel);
  // A level without a range can't be won here; a distance equal to the range counts as inside.
  if (check || !range || zDist > *range) return;
  check = true;
  scene::SetKinematic(craft, true);
  scene::SetKinematic(scene::At(ship, 0), true);
  g.gamewin = true;
  g.timer += 5;
  StartCoroutine(fadeOut());
}

engine::Routine echeckingdistanc::fadeOut() {
  engine::AudioListener::SetPause(false);
  scene::SetActive(fadeImg, true);
  co_await engine::WaitForSeconds(0.15f);
  // Each run makes one fade step; while more remain it starts a fresh run and ends itself.
  if (scene::FadeStep(tranparancy, scene::kFadeStep, fadeImg.get())) {
    StartCoroutine(fadeOut());
    co_return;
  }
  co_await engine::WaitForSeconds(1);
  if (GameObject* gameplay = GameObject::Find("GamePlay"))
    if (auto* hider = gameplay->GetComponent<controlshide>()) hider->shipcontrols();
  StartCoroutine(fadeIn());
}

engine::Routine echeckingdistanc::fadeIn() {
  co_await engine::WaitForSeconds(0.1f);
  if (scene::FadeBackStep(tranparancy, tranparancy1, fadeImg.get())) {
    StartCoroutine(fadeIn());
    co_return;
  }
  Invoke("wait", 0.5f);
}

void echeckingdistanc::wait() {
  GameController::SettleGoal(GameController::OfGamePlay());
}

}  // namespace game

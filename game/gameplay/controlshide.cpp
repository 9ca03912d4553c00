/*
 * Hides and restores the player's controls and runs the hand-over from `ship` to `boatship`.
 * fire() arms Update, which on level 2 starts the chain fad, fadeOut, fadeIn, animation, ending;
 * each step launches the next, and ending calls unhidecontrol to give the controls back. Progress
 * is kept in `fir` and `check`, while the level, `cars` and `i` are shared through GameManager.
 */
#include "game/gameplay/controlshide.h"

#include "engine/audio/AudioListener.h"
#include "engine/vehicles/FollowCamera.h"
#include "engine/vehicles/MiniMap.h"
#include "engine/vehicles/MiniMapMarker.h"
#include "game/common/SceneSwitches.h"
#include "game/gameplay/GameController.h"
#include "game/state/GameManager.h"

namespace game {

using engine::GameObject;
using engine::Vector3;

namespace {
void SetMarkerVisible(GameObject* obj, bool visible) {
  // A null object or one without a marker is passed over, so callers need not check the list
  // entries.
  if (auto* marker = obj ? obj->GetComponent<engine::MiniMapMarker>() : nullptr) marker->SetVisible(visible);
}
}  // namespace

void controlshide::Awake() {
  // The scales have to be recorded before shipcontrols sets them to zero, since unhidecontrol
  // restores from this record.
  restScales_.Remember(controls);
}

void controlshide::Start() {
  fir = false;
  check = false;
}

void controlshide::Update() {
  if (!fir) return;
  const int level = GameManager::Instance().i_CurrentLevel;
  if (level == 1) scene::SetActive(scene::At(fies, 0), true);
  if (level == 2 && !check) {
    // Latched on the first pass; without it every frame would queue another fad during the
    // one-second wait.
    check = true;
    scene::SetActive(scene::At(fies, 1), true);
    Invoke("fad", 1);
  }
}

void controlshide::fire() {
  fir = true;
}

void controlshide::shipcontrols() {
  const int level = GameManager::Instance().i_CurrentLevel;
  scene::SetTimerAndPauseShown(false);
  scene::SetKinematic(ship, true);
  scene::SetActive(topobtn, false);
  if (level == 1) scene::SetActive(shipbtn, false);
  scene::SetActive(cam2, false);
  SetMarkerVisible(scene::At(arr, 0), true);
  scene::SetActive(map, false);
  // Scaling to zero hides the groups while their objects stay active; unhidecontrol brings the
  // same four back to their rest scales.
  for (size_t k = 0; k < 4; ++k) scene::SetLocalScale(scene::At(controls, k), Vector3::zero());
  if (level == 7 || level == 10) scene::SetActive(playerbar, false);
}

void controlshide::toopcontrol() {
  const int level = GameManager::Instance().i_CurrentLevel;
  scene::SetTimerAndPauseShown(false);
  scene::SetKinematic(ship, true);
  if (level == 1) scene::SetActive(topobtn, false);
  scene::SetActive(shipbtn, false);
  scene::SetActive(cam2, false);
  SetMarkerVisible(scene::At(arr, 0), false);
  SetMarkerVisible(scene::At(playerarr, 0), false);
  scene::SetActive(map, false);
  // Here the whole group is deactivated instead of scaled, and unhidecontrol does not turn it back
  // on.
  scene::SetActive(toopcontrols, false);
  if (level == 7 || level == 10) scene::SetActive(playerbar, false);
}

void controlshide::wait() {
  GameController::SettleGoal(GameController::OfGamePlay());
}

void controlshide::fad() {
  scene::SetActive(scene::At(ships, 0), false);
  StartCoroutine(fadeOut());
}

engine::Routine controlshide::fadeOut() {
  engine::AudioListener::SetPause(true);
  // The routine resumes when the fade is done, so the camera and the first craft are switched off
  // behind a black screen.
  co_await scene::FadeToBlack(tranparancy, fadeImg);
  scene::SetActive(came, false);
  scene::SetActive(ship, false);
  StartCoroutine(fadeIn());
}

engine::Routine controlshide::fadeIn() {
  co_await scene::FadeBack(tranparancy, tranparancy1, fadeImg);
  animation();
}

void controlshide::animation() {
  scene::SetActive(ani, true);
  // `ani` stays up for four seconds, then ending hides it and hands over the second craft.
  Invoke("ending", 4);
}

void controlshide::ending() {
  GameManager& g = GameManager::Instance();
  scene::SetActive(ani, false);
  // Must come before unhidecontrol, which reads `cars` to decide on cam2: 1 switches it off, 0
  // would switch it on.
  g.cars = 1;
  g.i = 1;
  unhidecontrol();
  scene::SetActive(boatship, true);
  if (GameObject* m = map.get())
    if (auto* miniMap = m->GetComponent<engine::MiniMap>()) miniMap->target = boatship;
  if (g.i_CurrentLevel == 2) {
    scene::SetActive(scene::At(arr, 1), true);
    scene::SetActive(scene::At(arr, 2), true);
    engine::AudioListener::SetPause(true);
  } else if (g.i_CurrentLevel == 11) {
    scene::SetActive(scene::At(arr, 3), true);
    scene::SetActive(scene::At(arr, 4), true);
    scene::SetActive(scene::At(arr, 5), true);
    engine::AudioListener::SetPause(false);
  }
}

void controlshide::unhidecontrol() {
  scene::SetActive(cam1, true);
  scene::SetActive(cam2, GameManager::Instance().cars == 0);
  if (GameObject* c = cam1.get())
    if (auto* follow = c->GetComponent<engine::FollowCamera>()) {
      // The camera was following another object until now; distance and height are set along with
      // the new target.
      follow->target = boatship;
      follow->distance = 10;
      follow->height = 3;
    }
  scene::SetTimerAndPauseShown(true);
  for (size_t k = 0; k < 4; ++k) restScales_.Restore(controls, k);
  scene::SetActive(map, true);
}

}  // namespace game

/*
 * Chooses between the tutorial and the objective panel by a stored flag that reads 1 until it is
 * first written. The first run goes through TutorialBegins, ShowSkipLater, skipButtonfunction,
 * StartGame and ActiveGame, the button steps closing one panel and opening what comes next. Later
 * runs join at the objective panel, which ActiveGame closes.
 */
#include "game/frontend/TutorialScript.h"

#include "engine/core/Time.h"
#include "engine/platform/PlayerPrefs.h"
#include "game/audio/SoundsManager.h"
#include "game/common/SceneSwitches.h"
#include "game/services/MobAdsNetwork.h"

namespace game {

namespace {
void Click() {
  if (SoundsManager::instance) SoundsManager::instance->Play_Sound(SoundsLocation::ButtonSound);
}
}  // namespace

void TutorialScript::Start() {
  instance = this;
  if (engine::PlayerPrefs::GetInt("FIRSTTIME", 1) == 1) {
    engine::Time::timeScale = 0;
    scene::SetActive(BGImage, true);
    TutorialBegins();
    // Written as soon as the tutorial opens, not when it ends, so a player who leaves halfway gets
    // the objective panel next time.
    engine::PlayerPrefs::SetInt("FIRSTTIME", 0);
  } else {
    scene::SetActive(Objective, true);
    if (MobAdsNetwork::instance) MobAdsNetwork::instance->HideBanner();
  }
}

void TutorialScript::OnDestroy() {
  if (instance == this) instance = nullptr;
}

void TutorialScript::TutorialBegins() {
  scene::SetActive(TutorialPanel, true);
  scene::SetActive(ControlsCanvas, false);
  scene::SetActive(Gameplay, false);
  scene::SetActive(GameplayAllData, false);
  scene::SetActive(Boat, false);
  StartCoroutine(ShowSkipLater());
}

engine::Routine TutorialScript::ShowSkipLater() {
  // Start set the time scale to 0; it goes back to 1 here, ahead of the four-second wait.
  engine::Time::timeScale = 1;
  co_await engine::WaitForSeconds(4);
  scene::SetActive(SkipButton, true);
}

void TutorialScript::skipButtonfunction() {
  Click();
  scene::SetActive(TutorialPanel, false);
  scene::SetActive(SkipButton, false);
  scene::SetActive(ReadyPanel, true);
}

void TutorialScript::StartGame() {
  Click();
  scene::SetActive(ReadyPanel, false);
  scene::SetActive(Objective, true);
}

void TutorialScript::ActiveGame() {
  Click();
  scene::SetActive(Objective, false);
  scene::SetActive(ControlsCanvas, true);
  scene::SetActive(Gameplay, true);
  scene::SetActive(GameplayAllData, true);
  scene::SetActive(Boat, true);
  scene::SetActive(BGImage, false);
}

}  // namespace game

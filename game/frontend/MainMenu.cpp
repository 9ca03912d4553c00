/*
 * Runs the main menu as sets of tweens taken from tables: Start plays the entrance, Exit sends the
 * buttons away and brings the quit panel in, and quit_No reverses that. Tweens and delayed calls
 * come back to this object by method name, so renaming wait, ok, notok or CustumDisplayBanner
 * means changing the strings too. The flag check gates Play: Start and Exit clear it, and wait
 * sets it again half a second after an entrance.
 */
#include "game/frontend/MainMenu.h"

#include <optional>
#include <span>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/QualitySettings.h"
#include "engine/platform/Screen.h"
#include "engine/scene/SceneManager.h"
#include "engine/tween/Tween.h"
#include "game/audio/SoundsManager.h"
#include "game/common/SceneSwitches.h"
#include "game/common/WebAddress.h"
#include "game/frontend/LevelSelectForm.h"
#include "game/frontend/ScaleBtnEffect.h"
#include "game/services/AnalyticsBridge.h"
#include "game/services/MobAdsNetwork.h"
#include "game/state/GameManager.h"

namespace game {

namespace {

using engine::Ease;
using engine::TweenArgs;

// One local move of a named menu object; a missing object is left alone.
struct Move {
  const char* object;
  std::optional<float> x, y;
  float time;
  Ease ease;
  const char* onComplete = nullptr;
};

const Move kEntrance[] = {
    {"Title", -5.5f, std::nullopt, 1.5f, Ease::OutBack},
    {"BtnPlay", -3.0f, std::nullopt, 3.0f, Ease::OutBack, "ok"},
    {"BtnRate", std::nullopt, -2.3f, 2.0f, Ease::OutBack},
    {"BtnPolicy", std::nullopt, -2.3f, 2.0f, Ease::OutBack},
    {"BtnSetting", std::nullopt, 1.0f, 2.0f, Ease::OutBack},
};

// Play and Settings both report "notok", so it is called once for each.
const Move kExit[] = {
    {"BtnRate", std::nullopt, 10.0f, 1.0f, Ease::InOutQuad},
    {"BtnPolicy", std::nullopt, 10.0f, 1.0f, Ease::InOutQuad},
    {"BtnPlay", 10.0f, std::nullopt, 2.0f, Ease::InOutQuad, "notok"},
    {"BtnSetting", 10.0f, std::nullopt, 2.0f, Ease::InOutQuad, "notok"},
    {"Title", 10.0f, std::nullopt, 2.5f, Ease::InOutCubic},
    {"Quitpanel", std::nullopt, -0.475f, 3.0f, Ease::InOutQuad},
};

// Settings needs both axes here, because the entrance moves only its y and the exit only its x.
const Move kQuitNo[] = {
    {"Quitpanel", std::nullopt, 10.0f, 0.5f, Ease::InOutQuad},
    {"Title", -5.5f, std::nullopt, 1.0f, Ease::OutBack},
    {"BtnPlay", -3.0f, std::nullopt, 3.0f, Ease::OutBack, "ok"},
    {"BtnRate", std::nullopt, -2.3f, 2.0f, Ease::InOutQuad},
    {"BtnPolicy", std::nullopt, -2.3f, 2.0f, Ease::InOutQuad},
    {"BtnSetting", -2.5f, 1.0f, 2.0f, Ease::InOutQuad},
};

// Starts the moves of one table in local space. An axis without a value is not given to the tween,
// and completion calls go to self, not to the moved object.
void Run(std::span<const Move> moves, engine::GameObject& self) {
  for (const Move& m : moves) {
    engine::GameObject* obj = engine::GameObject::Find(m.object);
    if (!obj) continue;
    TweenArgs args;
    if (m.x) args.x(*m.x);
    if (m.y) args.y(*m.y);
    args.time(m.time).ease(m.ease).local();
    if (m.onComplete) args.onComplete(m.onComplete).onCompleteTarget(&self);
    engine::Tween::MoveTo(obj, args);
  }
}

}  // namespace

void MainMenu::Start() {
  instance = this;
  engine::Screen::SetSleepTimeout(engine::SleepTimeout::NeverSleep);
  // The sound manager's panel replaces the one set on the menu, so that Update and SettingBack
  // work on the panel that SettingsPanel is asked to open.
  if (SoundsManager::instance && SoundsManager::instance->Settings) SettingPanel = SoundsManager::instance->Settings;
  // A missing key reads as 1 and so counts as the first opening. The flag is cleared when the
  // panel is shown, not when it is accepted, so the panel comes up by itself only once.
  if (engine::PlayerPrefs::GetInt("FIRSTTIMEOPENING", 1) == 1) {
    scene::SetActive(PolicyPanel, true);
    engine::Time::timeScale = 0;
    engine::PlayerPrefs::SetInt("FIRSTTIMEOPENING", 0);
  } else {
    scene::SetActive(PolicyPanel, false);
  }
  GameManager& g = GameManager::Instance();
  check = false;
  truck_num = 1;
  current_Screen = 1;
  g.current_Color = 1;
  engine::QualitySettings::SetVSyncCount(0);
  engine::Application::SetTargetFrameRate(30);
  if (SoundsManager::instance) SoundsManager::instance->Play_Sound(SoundsLocation::MainMenu);
  Run(kEntrance, gameObject());
  Invoke("wait", 0.5f);
  // Coming back to the menu does not initialise the adverts a second time; the banner is asked for
  // one second later.
  if (MobAdsNetwork::instance && !MobAdsNetwork::instance->initialized) MobAdsNetwork::instance->InitializeAds();
  Invoke("CustumDisplayBanner", 1);
}

void MainMenu::OnDestroy() {
  // Clears the pointer only if it is still this menu's, so a newer menu that has already
  // registered itself is kept.
  if (instance == this) instance = nullptr;
}

void MainMenu::Update() {
  if (!engine::Input::GetKey(engine::KeyCode::Escape)) return;
  const bool policyOpen = PolicyPanel && PolicyPanel->activeSelf();
  const bool settingsOpen = SettingPanel && SettingPanel->activeSelf();
  // An open policy or settings panel blocks the back key, so the quit confirmation does not slide
  // in behind it.
  if (!policyOpen && !settingsOpen) Exit();
}

void MainMenu::wait() {
  check = true;
}

void MainMenu::CustumDisplayBanner() {
  if (MobAdsNetwork::instance) MobAdsNetwork::instance->showBanner();
}

// Play has arrived: switches on its pulse and resumes its tweens, which notok pauses when the
// button leaves.
void MainMenu::ok() {
  engine::GameObject* play = engine::GameObject::Find("BtnPlay");
  if (play)
    if (auto* pulse = play->GetComponent<ScaleBtnEffect>()) pulse->SetEnabled(true);
  engine::Tween::Resume(play);
  buttonClick();
}

void MainMenu::notok() {
  engine::Tween::Pause(engine::GameObject::Find("BtnPlay"));
  buttonClick();
}

void MainMenu::buttonClick() {
  if (SoundsManager::instance) SoundsManager::instance->Play_Sound(SoundsLocation::ButtonSound);
}

void MainMenu::PlayBtnUp() {
  // Before wait has run the press loads nothing, yet the event below is reported either way.
  if (check) {
    LevelSelectForm::LoadChosen();
    buttonClick();
  }
  AnalyticsBridge::EventReport(analyticsScenes::MainMenu, analyticsGameEvents::PlayButtonClicked);
}

void MainMenu::RateBtnUp() {
  buttonClick();
  OpenWebAddress(rateUrl);
}

void MainMenu::FunBtnUp() {
  buttonClick();
  OpenWebAddress(moreGamesUrl);
}

void MainMenu::ShowMenuEntries(bool shown) {
  // Only the first four entries of menuPanel are switched; further ones keep their state.
  for (size_t k = 0; k < 4; ++k) scene::SetActive(scene::At(menuPanel, k), shown);
}

void MainMenu::Policy() {
  buttonClick();
  scene::SetActive(PolicyPanel, true);
  scene::SetActive(BGImage, true);
  ShowMenuEntries(false);
}

void MainMenu::Accept() {
  buttonClick();
  scene::SetActive(PolicyPanel, false);
  scene::SetActive(BGImage, false);
  ShowMenuEntries(true);
  // Lifts the standstill that Start sets on the first opening; when the panel was opened through
  // Policy, time was not stopped there and this changes nothing.
  engine::Time::timeScale = 1;
}

// Closes the policy panel just as Accept does, including restarting game time, after opening the
// policy's page.
void MainMenu::VisitWeb() {
  buttonClick();
  OpenWebAddress(policyUrl);
  scene::SetActive(BGImage, false);
  scene::SetActive(PolicyPanel, false);
  ShowMenuEntries(true);
  engine::Time::timeScale = 1;
}

void MainMenu::SettingPannel() {
  buttonClick();
  // The sound manager opens the panel, so without one the press only returns from buttonClick.
  if (SoundsManager::instance) SoundsManager::instance->SettingsPanel();
}

void MainMenu::SettingBack() {
  buttonClick();
  scene::SetActive(SettingPanel, false);
  scene::SetActive(BGImage, false);
  ShowMenuEntries(true);
}

void MainMenu::quit_Yes() {
  engine::Application::Quit();
  buttonClick();
  AnalyticsBridge::EventReport(analyticsScenes::MainMenu, analyticsGameEvents::QuitedGame);
}

void MainMenu::quit_No() {
  buttonClick();
  Run(kQuitNo, gameObject());
  // Play is allowed again after 0.5 s, well before its own 3 s return ends.
  Invoke("wait", 0.5f);
}

void MainMenu::backBUtton() {
  current_Screen -= 1;
  buttonClick();
  const char* names[] = {"BtnPlay", "BtnRate", "BtnPolicy", "BtnSetting"};
  // Play starts to leave a quarter of a second after the other three.
  const float delays[] = {0.5f, 0.25f, 0.25f, 0.25f};
  for (int k = 0; k < 4; ++k)
    engine::Tween::MoveTo(engine::GameObject::Find(names[k]),
                          TweenArgs().x(-10).time(0.5f).delay(delays[k]).ease(Ease::InOutCubic));
}

void MainMenu::Exit() {
  // Keeps Play from loading a level selection while the quit panel is up; quit_No lifts this
  // through wait.
  check = false;
  Run(kExit, gameObject());
}

}  // namespace game

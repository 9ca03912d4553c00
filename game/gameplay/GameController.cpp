/*
 * Runs one level from the scene's start to its result and the way out of it. Start resets the
 * shared GameManager state, places the craft and, in mode 1, sets the countdown and shows the
 * level's root. After that, goals, Update and the buttons meet through GameManager's flags:
 * gamewin with check1 at 2 means a win is due, while timeover and gameover keep the win dialog
 * closed. Cut-scene endings and the ads after a win or a time-over run as coroutines on game time,
 * so they need a time scale above 0 to go on.
 */
#include "game/gameplay/GameController.h"

#include <array>
#include <optional>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/render/Animation.h"
#include "engine/scene/SceneManager.h"
#include "engine/tween/Tween.h"
#include "engine/ui/SpriteButton.h"
#include "game/audio/SoundsManager.h"
#include "game/common/SceneSwitches.h"
#include "game/frontend/LevelSelectForm.h"
#include "game/frontend/TutorialScript.h"
#include "game/gameplay/GameTables.h"
#include "game/gameplay/TimeHandler.h"
#include "game/services/AnalyticsBridge.h"
#include "game/services/MobAdsNetwork.h"
#include "game/state/AppConstants.h"
#include "game/state/GameManager.h"
#include "game/state/PlayerPrefsX.h"

namespace game {

using engine::GameObject;
using engine::Vector3;

namespace {

GameManager& State() {
  return GameManager::Instance();
}

// Without a sounds manager the cue is dropped, so callers needn't check for one.
void PlayCue(SoundsLocation cue) {
  if (SoundsManager::instance) SoundsManager::instance->Play_Sound(cue);
}

std::string Decimal(int n) {
  return std::to_string(n);
}

// Moves the dialog along one axis in its parent's space. A name that isn't found is skipped, and
// the caller still goes on to set its result flags.
void SlideDialog(const char* name, const DialogSlide& slide) {
  GameObject* dialog = GameObject::Find(name);
  if (!dialog) return;
  engine::TweenArgs args;
  if (slide.alongY)
    args.y(slide.target);
  else
    args.x(slide.target);
  engine::Tween::MoveTo(dialog, args.time(slide.seconds).ease(slide.ease).local());
}

/// The pause button is on screen and works: the level is in play. A won level takes it away with the rest of
/// the HUD; a staged level gives it back when its next stage begins, although the first stage has already
/// marked the level won.
bool PauseButtonInPlay() {
  GameObject* pause = GameObject::Find("PauseBtn");
  auto* button = pause ? pause->GetComponent<engine::SpriteButton>() : nullptr;
  return button && button->enabled();
}

}  // namespace

// The bundle points at the controls member and doesn't copy it, so it must not outlive this
// controller.
scene::Hud GameController::HudParts() const {
  return {scene::At(livebar, 0), cambtn.get(), truck.get(), bar.get(), ta.get(), map.get(), &controls};
}

GameController* GameController::OfGamePlay() {
  GameObject* obj = GameObject::Find("GamePlay");
  return obj ? obj->GetComponent<GameController>() : nullptr;
}

void GameController::SettleGoal(GameController* controller) {
  GameManager& g = State();
  if (g.gameover || g.time || g.pause) {
    // Update sets check1 to 1 when the countdown ends on a level already won or lost with no win
    // due.
    if (g.check1 == 1) {
      if (GameController* c = OfGamePlay()) c->ShowTimeOver();
      return;
    }
    g.check1 = 2;
    controller = OfGamePlay();
  }
  if (controller) controller->ShowLevelCompleteDialog();
}

void GameController::Start() {
  GameManager& g = State();
  // The chosen level and mode are read further down, so they have to survive this reset.
  g.ResetLevelState();
  engine::Input::multiTouchEnabled = true;
  instance = this;
  PlayCue(SoundsLocation::GamePlayMusic);
  engine::Time::timeScale = 1;

  scene::SetRendererEnabled("PauseBtn", true);
  scene::SetButtonEnabled("PauseBtn", true);
  scene::SetRendererEnabled("TimerBg", true);
  scene::SetRendererEnabled("TimerText", true);

  // Level 2, for example, puts the craft at (181.65, 32.53, 59.9), turned by -90 degrees. Without
  // a pose, the craft and the marker both stay where the scene has them.
  if (const auto pose = StartPoseOf(g.i_CurrentLevel)) {
    if (GameObject* craft = position.get()) {
      craft->transform().SetLocalPosition(Vector3(pose->x, pose->y, pose->z));
      craft->transform().SetLocalRotation(engine::Quaternion::Euler(0, pose->turn, 0));
    }
    // The marker takes the craft's local numbers as a world position, as the level layout expects.
    if (GameObject* marker = Reset.get()) marker->transform().SetPosition(Vector3(pose->x, pose->y, pose->z));
  }

  // The look-ups come first: SetLevels switches off the very roots and cameras that GetLevels
  // stores, and OnStartLevel then turns one root back on.
  GetLevels();
  SetLevels();
  start = false;
  // Physics steps every 0.03 s of game time, about 33 steps a second.
  engine::Time::fixedDeltaTime = 0.03f;
  // Other modes get no countdown here and keep all fifteen level roots off.
  if (g.i_GameMode == 1) OnStartLevel();
  if (MobAdsNetwork::instance) MobAdsNetwork::instance->HideBanner();
  AnalyticsBridge::EventReport(analyticsScenes::GamePlay, analyticsGameEvents::GamePlayStartWithLevel,
                               "Level = " + Decimal(g.i_CurrentLevel));
}

void GameController::OnDestroy() {
  // Only the controller still registered clears the pointer. If another one has taken its place by
  // then, that one stays reachable.
  if (instance == this) instance = nullptr;
}

// Everything is found by its name in the scene, "Level1" to "Level15" and "CameraLevel1" to
// "CameraLevel7" among them, so renaming an object there leaves its slot empty.
void GameController::GetLevels() {
  GameManager& g = State();
  for (int n = 1; n <= 15; ++n) g.LevelRoot(n) = GameObject::Find("Level" + Decimal(n));
  g.go_MainCamera = GameObject::Find("ZentMainCamera");
  for (int n = 1; n <= 7; ++n) g.LevelCamera(n) = GameObject::Find("CameraLevel" + Decimal(n));
  g.go_KivoCamera = GameObject::Find("KivoCamera");
  g.go_Timer = GameObject::Find("TimerBg");
}

// Starts from nothing shown: OnStartLevel later turns on one root and ShowAnimation one cut-scene
// camera.
void GameController::SetLevels() {
  GameManager& g = State();
  for (int n = 1; n <= 15; ++n) scene::SetActive(g.LevelRoot(n), false);
  for (int n = 1; n <= 7; ++n) scene::SetActive(g.LevelCamera(n), false);
}

// The start flag lets the countdown be set once. A second call only shows the root again and
// leaves the running time alone, so a caller that wants the full time clears start first. Level
// 12, for example, begins with 240 seconds; a number outside 1 to 15 changes neither the timer nor
// a root.
void GameController::OnStartLevel() {
  GameManager& g = State();
  const auto seconds = CountdownOf(g.i_CurrentLevel);
  if (!start) {
    if (seconds) g.timer = *seconds;
    g.b_IsDialogOpened = false;
    start = true;
  }
  if (seconds) scene::SetActive(g.LevelRoot(g.i_CurrentLevel), true);
}

void GameController::checking() {
  GameManager& g = State();
  if (g.i_GameMode != 1) {
    scene::SetActive(g.go_Timer, false);
    return;
  }
  start = false;
  // A kinematic body ignores forces, so the craft has to be released before it can fly.
  scene::SetKinematic(position, false);
  OnStartLevel();
}

void GameController::okbtn() {
  PlayCue(SoundsLocation::ButtonSound);
  scene::SetActive(panel, false);
  GameManager& g = State();
  // Level 1 shows mapicon[0] and level 10 mapicon[9]; from level 11 on no icon is switched on
  // here.
  if (g.i_CurrentLevel >= 1 && g.i_CurrentLevel <= 10)
    scene::SetActive(scene::At(mapicon, static_cast<size_t>(g.i_CurrentLevel - 1)), true);
  if (g.i_GameMode == 1) {
    // With start cleared, OnStartLevel fills the countdown again, so the player has the full time
    // once the panel closes.
    start = false;
    scene::SetActive(panel, false);
    OnStartLevel();
  }
}

// Moves the craft to the marker's position only; its rotation isn't touched.
void GameController::resetcar() {
  GameObject* marker = Reset.get();
  GameObject* craft = position.get();
  if (marker && craft) craft->transform().SetPosition(marker->transform().position());
}

// Returns nothing: it moves the respawn marker to the given point, and later resetcar calls bring
// the craft there.
void GameController::GetTransform(GameObject* point) {
  if (point && Reset) Reset->transform().SetPosition(point->transform().position());
}

void GameController::camercc() {
  scene::SetActive(State().go_Level4, true);
  if (GameObject* craft = position.get())
    craft->transform().SetLocalPosition(Vector3(325.1f, -61.8f, 936.3f));
  scene::SetKinematic(GameObject::Find("HelicopterOH58(Clone)"), false);
}

void GameController::Update() {
  GameManager& g = State();
  // Shows a win that the pause dialog held back. Neither flag is cleared here, so the request
  // repeats each frame; once win is set, a repeat only switches multi-touch off again and returns.
  if (!pauseDialogUp_ && g.gamewin && g.check1 == 2)
    if (GameController* c = OfGamePlay()) c->ShowLevelCompleteDialog();
  // The countdown ends below 1, not at 0: at 1.0 it still runs, at 0.98 it is over. b_IsTimeEnable
  // is cleared at the bottom, so what follows runs once for each time the countdown is enabled.
  if (g.timer >= 1 || !g.b_IsTimeEnable) return;
  if (!g.pause)
    if (GameController* c = OfGamePlay()) c->ShowTimeOver();
  if (!g.gamewin && !g.pause && !g.gameover) {
    g.time = true;
    scene::SetButtonEnabled("PauseBtn", false);
    // When the call above has opened the dialog, timeover is set and this one returns early. It
    // does the work itself when no controller was found on "GamePlay".
    ShowTimeOver();
  } else if (g.check1 == 2) {
    // The time ran out with a win already due, so the win is asked for. Under the pause dialog it
    // is only noted and waits for resume.
    if (GameController* c = OfGamePlay()) c->ShowLevelCompleteDialog();
  } else if (!g.pause) {
    // The level was won or lost before the time ran out. ShowTimeOver returns early in that case,
    // after stopping the clock sound.
    g.check1 = 1;
    if (GameController* c = OfGamePlay()) c->ShowTimeOver();
  }
  g.blink = false;
  g.b_IsTimeEnable = false;
}

void GameController::ShowTimeOver() {
  GameManager& g = State();
  engine::Input::multiTouchEnabled = false;
  // The clock stops before the early return below, so it falls silent even when the result is
  // already told.
  if (TimeHandler::instance && TimeHandler::instance->time)
    if (auto* clock = TimeHandler::instance->time->GetComponent<engine::AudioSource>()) clock->Stop();
  // Once the dialog is up the result is told: the per-frame check and a late goal may both ask again in one
  // frame, and the player hears, and the analytics count, one time-over.
  if (g.gamewin || g.gameover || g.timeover) return;
  PlayCue(SoundsLocation::LevelFail);
  scene::SetKinematic(position, true);
  scene::HideHud(HudParts(), scene::ControlGroups(g.i));
  SlideDialog("TimeOverDialog", kTimeOverSlide);
  // From here on ShowLevelCompleteDialog slides no dialog in and unlocks nothing.
  g.timeover = true;
  StartCoroutine(AddDelay());
  AnalyticsBridge::EventReport(analyticsScenes::GamePlay, analyticsGameEvents::TimeOver);
}

// Adds ten seconds with no upper limit, so level 9 can go above the 90 it starts with.
void GameController::timeing() {
  State().timer += 10;
}

// Goes through to the end once per controller, as win turns later calls away. A level already lost
// or out of time opens no dialog and unlocks nothing.
void GameController::ShowLevelCompleteDialog() {
  GameManager& g = State();
  engine::Input::multiTouchEnabled = false;
  if (win) return;
  if (pauseDialogUp_) {
    // Never over the pause dialog: the win stays due, and the per-frame step shows it once the player
    // resumes. A pause pressed after the level was decided shows no dialog and has no resume, so it holds
    // nothing back.
    g.gamewin = true;
    g.check1 = 2;
    return;
  }
  const int level = g.i_CurrentLevel;
  if (!g.gameover && !g.timeover) {
    // The whole HUD goes, the mini-map and the countdown with its clock too: the result is decided.
    scene::HideHud(HudParts(), scene::ControlGroups(g.i));
    // Level 3 closes camera 3; from level 10 on the result is 0 and no level camera is switched
    // off.
    if (const int cam = CutSceneCameraClosedByDialog(level)) scene::SetActive(g.LevelCamera(cam), false);
    scene::SetActive(g.go_KivoCamera, true);
    if (level == 12) {
      SlideDialog("GameCompleteDialog", kLevelCompleteSlide);
      // The selection still offers levels 13 to 15, so the game-complete win opens the next one as well.
      PlayerPrefsX::SetBool(AppConstants::LevelLockKey(13), false);
    } else {
      SlideDialog("LevelCompleteDialog", kLevelCompleteSlide);
      // The key stores "locked", so false opens the level: winning level 4 opens level 5.
      PlayerPrefsX::SetBool(AppConstants::LevelLockKey(level + 1), false);
    }
  }
  // Set before the report, so that a repeated request returns at the top and the win is counted
  // once.
  win = true;
  g.gamewin = true;
  AnalyticsBridge::EventReport(analyticsScenes::GamePlay, analyticsGameEvents::LevelCompleted,
                               "=" + Decimal(level));
  StartCoroutine(AddDelay());
  AnalyticsBridge::EventReportAds(analyticsScenes::GamePlay, analyticsAdsEvents::Interstitial,
                                  "Level Complete");
}

// Asks for the interstitial two seconds after the result, which leaves room for the dialog's
// one-second slide. The time scale goes to 1 first because the wait runs on game time and would
// not end at 0.
engine::Routine GameController::AddDelay() {
  engine::Time::timeScale = 1;
  co_await engine::WaitForSeconds(2);
  engine::Time::timeScale = 1;
  if (MobAdsNetwork::instance) MobAdsNetwork::instance->ShowInterstitial();
}

void GameController::ShowFailureDialog(const char* dialog, bool levelOver) {
  GameManager& g = State();
  engine::Input::multiTouchEnabled = false;
  PlayCue(SoundsLocation::LevelFail);
  if (win && g.timeover) return;
  // The level-over dialog decides the loss itself; the game-over dialog's callers have already set it.
  if (levelOver) g.gameover = true;
  scene::SetKinematic(position, true);
  scene::HideHud(HudParts(),
                 levelOver ? scene::ControlGroupsKeepingTheSixth(g.i) : scene::ControlGroups(g.i));
  SlideDialog(dialog, kFailureSlide);
  AnalyticsBridge::EventReport(analyticsScenes::GamePlay, analyticsGameEvents::LevelFailed,
                               "=" + Decimal(g.i_CurrentLevel));
  // Asked for at once, unlike after a win or a time-over, where AddDelay waits two seconds first.
  if (MobAdsNetwork::instance) MobAdsNetwork::instance->ShowInterstitial();
  AnalyticsBridge::EventReportAds(analyticsScenes::GamePlay, analyticsAdsEvents::Interstitial,
                                  "Level_Failed");
}

void GameController::ShowGameOverDialog() {
  ShowFailureDialog("GameOverDialog", false);
}

void GameController::ShowLevelOverDialog() {
  ShowFailureDialog("LevelOverDialog", true);
}

// Switches from the main camera to the cut-scene's, plays the actor's animation and leaves the
// ending to DialogTimer. Level 8 has camera 0 in its row and chooses by control set, so set 2
// gives camera 4. Levels from 11 up have no row, and nothing happens for them.
void GameController::ShowAnimation() {
  GameManager& g = State();
  const CutScene* scene = CutSceneOf(g.i_CurrentLevel);
  if (!scene) return;
  const int cam = scene->camera > 0 ? scene->camera : Level8CutSceneCamera(g.i);
  if (cam > 0) {
    if (scene->timeScaleToOne) engine::Time::timeScale = 1;
    scene::SetActive(g.LevelCamera(cam), true);
    scene::SetActive(g.go_MainCamera, false);
    if (GameObject* actor = GameObject::Find(scene->animationObject))
      if (auto* anim = actor->GetComponent<engine::Animation>()) anim->Play();
  }
  // Started even when no camera was chosen, so the level still gets its ending.
  StartCoroutine(DialogTimer());
}

engine::Routine GameController::DialogTimer() {
  GameManager& g = State();
  const CutScene* row = CutSceneOf(g.i_CurrentLevel);
  if (!row) co_return;
  // The row and its ending are settled before the wait, so a change of i_CurrentLevel meanwhile
  // doesn't switch endings. The control set g.i, in contrast, is read after it.
  const CutSceneEnding ending = row->ending;
  // Levels 1 to 8 wait 4 seconds here, levels 9 and 10 wait 6.5.
  co_await engine::WaitForSeconds(row->wait);
  switch (ending) {
    case CutSceneEnding::ShowDialog:
      scene::SetActive(g.go_KivoCamera, true);
      ShowLevelCompleteDialog();
      break;
    case CutSceneEnding::ShowDialogAtNormalSpeed:
      engine::Time::timeScale = 1;
      scene::SetActive(g.go_KivoCamera, true);
      ShowLevelCompleteDialog();
      break;
    case CutSceneEnding::HandOverToTruck:
      engine::Time::timeScale = 1;
      // Level 8 goes on with a second stage instead of a result. With g.i at 2, pause and resume
      // act on cars[0] instead of the craft, and b_IsTimeEnable makes Update watch the countdown
      // again. Under another control set only the time scale changes.
      if (g.i == 1) {
        scene::SetActive(g.go_Level6Camera, false);
        scene::SetActive(g.go_MainCamera, true);
        scene::SetActive(g.go_Level8, false);
        g.i = 2;
        scene::SetCanvasEnabled("ZentCanvas", true);
        g.b_IsTimeEnable = true;
        GameObject* truckModel = GameObject::Find("Model_Truck");
        scene::SetBehaviourEnabled(truckModel, "ArrowHandler", true);
        scene::SetKinematic(truckModel, false);
        scene::SetActive(g.go_KivoCamera, true);
      }
      break;
    // This ending and the next open no dialog: the level goes on from the main camera.
    case CutSceneEnding::ReleaseFlatbed:
      engine::Time::timeScale = 1;
      scene::SetActive(g.go_Level6Camera, false);
      scene::SetActive(g.go_MainCamera, true);
      scene::SetKinematic(GameObject::Find("Model_Trucks_Flatbed"), false);
      scene::SetActive(g.go_KivoCamera, true);
      break;
    case CutSceneEnding::BackToMainCamera:
      engine::Time::timeScale = 1;
      scene::SetActive(g.go_Level5Camera, false);
      scene::SetActive(g.go_MainCamera, true);
      break;
  }
}

// Opens the level-complete dialog 1.5 seconds later. waitg is called by name, so the string and
// the method must keep matching.
void GameController::camer() {
  Invoke("waitg", 1.5f);
}
void GameController::camer11() {
  Invoke("waitg", 1.5f);
}
void GameController::waitg() {
  ShowLevelCompleteDialog();
}

// Loads the same scene as ReplayBtnUp, but mode 2 makes its Start skip OnStartLevel, so no root is
// shown and no countdown is set.
void GameController::FreeLevelUp() {
  State().i_GameMode = 2;
  engine::SceneManager::LoadScene(2);
}

void GameController::buttonClick() {
  PlayCue(SoundsLocation::ButtonSound);
}

void GameController::PauseBtnUp() {
  GameManager& g = State();
  engine::Input::multiTouchEnabled = false;
  buttonClick();
  PlayCue(SoundsLocation::Pause);
  g.pause = true;
  // gamewin alone doesn't rule out a pause: a staged level is marked won after its first stage,
  // and the working button tells that play goes on. After a time-over no pause dialog opens.
  if ((!g.gamewin || PauseButtonInPlay()) && !g.timeover) {
    pausedHud_ = scene::HideHud(HudParts(), scene::ControlGroups(g.i));
    // Control set 1 freezes the craft, set 2 freezes cars[0]. Resume picks the body to release by
    // the same g.i, so the set must not change while the dialog is up.
    if (g.i == 1) scene::SetKinematic(position, true);
    if (g.i == 2) scene::SetKinematic(scene::At(cars, 0), true);
    g.b_IsDialogOpened = true;
    pauseDialogUp_ = true;
    // The slide takes 0 seconds, and its completion calls EnableTimeScale on this object, which
    // stops time. Going through the completion puts the dialog in place before time stands still.
    if (GameObject* dialog = GameObject::Find("PauseDialog"))
      engine::Tween::MoveTo(dialog, engine::TweenArgs()
                                        .x(kPauseSlideIn.target)
                                        .time(kPauseSlideIn.seconds)
                                        .ease(kPauseSlideIn.ease)
                                        .local()
                                        .onComplete("EnableTimeScale")
                                        .onCompleteTarget(&gameObject()));
  }
  if (MobAdsNetwork::instance) {
    MobAdsNetwork::instance->showBanner();
    AnalyticsBridge::EventReportAds(analyticsScenes::GamePlay, analyticsAdsEvents::Interstitial, "Pause");
  }
}

void GameController::ResumeBtnUp() {
  GameManager& g = State();
  engine::Input::multiTouchEnabled = true;
  g.pause = false;
  buttonClick();
  PlayCue(SoundsLocation::Resume);
  // A pause after the level was decided took nothing away and froze nothing: the result keeps the screen.
  if (pauseDialogUp_) {
    if (g.i == 1) scene::SetKinematic(position, false);
    if (g.i == 2) scene::SetKinematic(scene::At(cars, 0), false);
    // Aiming has already scaled the steering groups away and the truck keeps them: the pause gives back only
    // what it took.
    scene::ShowHud(HudParts(), pausedHud_, scene::ControlGroups(g.i));
  }
  g.b_IsDialogOpened = false;
  // With this cleared, the next Update can show a win that fell due during the pause.
  pauseDialogUp_ = false;
  if (GameObject* dialog = GameObject::Find("PauseDialog"))
    engine::Tween::MoveTo(dialog, engine::TweenArgs()
                                      .x(kPauseSlideOut.target)
                                      .time(kPauseSlideOut.seconds)
                                      .ease(kPauseSlideOut.ease)
                                      .local());
  // Undoes the stop made by EnableTimeScale; the dialog's 0.2-second slide out begins in this same
  // call.
  engine::Time::timeScale = 1;
  if (MobAdsNetwork::instance) MobAdsNetwork::instance->HideBanner();
}

void GameController::ReplayBtnUp() {
  GameManager& g = State();
  engine::Input::multiTouchEnabled = true;
  PlayCue(SoundsLocation::GamePlayMusic);
  PlayCue(SoundsLocation::Resume);
  // Level 8 may have moved on to control set 2, and a replay begins with its first stage again.
  g.i = 1;
  g.gameover = g.gamewin = g.pause = g.time = g.timeover = false;
  // With this off, Update can't call a time-over in what is left of this scene.
  g.b_IsTimeEnable = false;
  g.check1 = 0;
  buttonClick();
  engine::Time::timeScale = 1;
  // i_CurrentLevel is unchanged, so the same level starts again.
  engine::SceneManager::LoadScene(2);
  AnalyticsBridge::EventReport(analyticsScenes::GamePlay, analyticsGameEvents::LevelRestarted,
                               " = " + Decimal(g.i_CurrentLevel));
}

// The win slide already ended at y 0, so this tween acts mainly as a 0.2-second delay before
// NextBtnActive. If the dialog isn't found, the next level isn't loaded from here.
void GameController::NextLevelBtnUp() {
  if (GameObject* dialog = GameObject::Find("LevelCompleteDialog"))
    engine::Tween::MoveTo(dialog, engine::TweenArgs()
                                      .y(0)
                                      .time(0.2f)
                                      .ease(engine::Ease::InOutQuad)
                                      .local()
                                      .onComplete("NextBtnActive")
                                      .onCompleteTarget(&gameObject()));
  engine::Time::timeScale = 1;
}

void GameController::NextBtnActive() {
  GameManager& g = State();
  PlayCue(SoundsLocation::GamePlayMusic);
  g.i = 1;
  g.gameover = g.gamewin = g.pause = g.time = false;
  g.b_IsTimeEnable = false;
  engine::Time::timeScale = 1;
  buttonClick();
  // Raised before the load, so that the next Start picks the pose and countdown of the new level.
  g.i_CurrentLevel += 1;
  LevelSelectForm::LoadChosen();
}

void GameController::MenuBtnUp() {
  GameManager& g = State();
  PlayCue(SoundsLocation::MainMenu);
  PlayCue(SoundsLocation::Resume);
  g.i = 1;
  buttonClick();
  g.gameover = g.gamewin = g.pause = g.time = false;
  g.b_IsDialogOpened = false;
  // LoadingDelay waits on game time, so a menu press from the pause dialog would hang on the
  // loading screen if the scale stayed at 0.
  engine::Time::timeScale = 1;
  g.b_IsTimeEnable = false;
  if (TutorialScript::instance) {
    scene::SetActive(TutorialScript::instance->ControlsCanvas, false);
    scene::SetActive(TutorialScript::instance->GameplayAllData, false);
  }
  scene::SetActive(Loading, true);
  scene::SetActive(BGImage, true);
  const auto reach = engine::Application::internetReachability();
  const bool online = reach != engine::NetworkReachability::NotReachable;
  // One of the two is shown: the ad panel with a network, the text without one.
  scene::SetActive(LoadingAd, online);
  scene::SetActive(LoadingText, !online);
  StartCoroutine(LoadingDelay());
}

// Scene 0 loads four seconds after the button: two seconds, the interstitial, then two more.
engine::Routine GameController::LoadingDelay() {
  co_await engine::WaitForSeconds(2);
  if (MobAdsNetwork::instance) MobAdsNetwork::instance->ShowInterstitial();
  co_await engine::WaitForSeconds(2);
  engine::SceneManager::LoadScene(0);
}

void GameController::rateus() {
  if (!storeUrl.empty()) engine::Application::OpenURL(storeUrl);
}

// Stops time, contrary to its name. PauseBtnUp passes this name to its tween, so a rename has to
// reach that string as well.
void GameController::EnableTimeScale() {
  engine::Time::timeScale = 0;
}
void GameController::times1() {
  engine::Time::timeScale = 0;
}
// The counterpart of EnableTimeScale: it brings back normal speed.
void GameController::DisableTimeScale() {
  engine::Time::timeScale = 1;
}
void GameController::times11() {
  engine::Time::timeScale = 1;
}

// Moves on to the next level inside the running scene: at level 4, root 4 goes off, root 5 comes
// on and the number becomes 5. Level 10 only hides its root. The number goes up whatever its
// value, and the countdown isn't touched.
void GameController::ShowNewLevelInstructions() {
  GameManager& g = State();
  const int n = g.i_CurrentLevel;
  if (n >= 1 && n <= 9) {
    scene::SetActive(g.LevelRoot(n), false);
    scene::SetActive(g.LevelRoot(n + 1), true);
  } else if (n == 10) {
    scene::SetActive(g.go_Level10, false);
  }
  g.i_CurrentLevel += 1;
}

void GameController::indicat() {
  scene::SetActive(indicate, false);
}

}  // namespace game

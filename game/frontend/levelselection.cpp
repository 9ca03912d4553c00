/*
 * Takes the player from choosing a level to loading it. next1 and back1 turn pages with i, select
 * records an open level in levelselect, and Play starts LoadingDelay, which waits around the
 * interstitial and then has wait store the level and load scene 2. wait also sets `bar` and isok,
 * so Update draws no progress until then. `level` follows the paging, while the level that gets
 * loaded is levelselect.
 */
#include "game/frontend/levelselection.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/scene/AsyncOperation.h"
#include "engine/scene/SceneManager.h"
#include "engine/tween/Tween.h"
#include "engine/ui/ClippedSprite.h"
#include "engine/ui/SpriteButton.h"
#include "game/audio/SoundsManager.h"
#include "game/common/SceneSwitches.h"
#include "game/common/WebAddress.h"
#include "game/frontend/ScaleBtnEffect.h"
#include "game/services/AnalyticsBridge.h"
#include "game/services/MobAdsNetwork.h"
#include "game/state/AppConstants.h"
#include "game/state/GameManager.h"
#include "game/state/PlayerPrefsX.h"

namespace game {

namespace {

using engine::Vector3;

// The three places of the last pages' row, in the buttons' parent.
constexpr Vector3 kRow[3] = {{-2.15f, 0, 1}, {0, 0, 1}, {2.15f, 0, 1}};

void Cue(SoundsLocation cue) {
  if (SoundsManager::instance) SoundsManager::instance->Play_Sound(cue);
}

void SetButtonEnabled(engine::GameObject* obj, bool enabled) {
  if (!obj) return;
  if (auto* button = obj->GetComponent<engine::SpriteButton>()) button->SetEnabled(enabled);
}

}  // namespace

// The stored flag means locked, so it is turned round here. The other level screens use this same
// test, so a change to it reaches them too.
bool levelselection::IsOpen(int levelNumber) {
  if (levelNumber <= 1) return true;
  return !PlayerPrefsX::GetBool(AppConstants::LevelLockKey(levelNumber));
}

void levelselection::Start() {
  instance = this;
  scene::SetActive(bg, true);
  scene::SetActive(loading, false);
  isok = false;
  // Level n has its overlay at entry n - 2 and its button at n - 1: level 5 uses locked[3] and
  // levels[4].
  for (int n = kFirstLockedLevel; n <= kLastLevel; ++n) {
    if (!IsOpen(n)) continue;
    scene::SetActive(scene::At(locked, n - 2), false);
    engine::GameObject* button = scene::At(levels, n - 1);
    if (!button) continue;
    if (auto* pulse = button->GetComponent<ScaleBtnEffect>()) pulse->SetEnabled(true);
    SetButtonEnabled(button, true);
  }
  if (!IsOpen(12) && i == 0) {
    scene::SetActive(back, false);
    level = 1;
    i = 0;
    a = 0;
  }
  if (MobAdsNetwork::instance) MobAdsNetwork::instance->showBanner();
}

void levelselection::OnDestroy() {
  if (instance == this) instance = nullptr;
}

void levelselection::Update() {
  if (!isok || !bar) return;
  engine::GameObject* obj = filling.get();
  auto* sprite = obj ? obj->GetComponent<engine::ClippedSprite>() : nullptr;
  if (!sprite) return;
  const float w = bar->isDone() ? 1.0f : bar->progress();
  sprite->clipRect = engine::Rect(0, 0, w, 1);
}

void levelselection::select(int pNum) {
  Cue(SoundsLocation::PlayBtnSoun);
  // A locked level leaves the earlier choice in place; that choice starts at 1, which is always
  // open.
  if (IsOpen(pNum)) levelselect = pNum;
  if (levelselect >= 1 && levelselect <= kLastLevel) ButtonScaling(pNum);
  scene::SetActive(play1, true);
}

void levelselection::ButtonScaling(int pNum) {
  // Each button gets a tween, so the one picked before shrinks back: for pNum = 3, entry 2 goes to
  // the tall scale and the others to 0.4.
  for (size_t k = 0; k < levels.size(); ++k) {
    const Vector3 target =
        static_cast<int>(k) == pNum - 1 ? Vector3{0.4f, 0.7f, 1.0f} : Vector3{0.4f, 0.4f, 0.4f};
    engine::Tween::ScaleTo(levels[k].get(), engine::TweenArgs().scale(target).time(1).ease(engine::Ease::OutBounce));
  }
}

void levelselection::Play() {
  Cue(SoundsLocation::ButtonSound);
  scene::SetActive(bg, false);
  scene::SetActive(play1, false);
  // With play1 hidden and the level buttons disabled, the choice should hold still during the wait
  // that follows.
  for (size_t k = 0; k < levels.size(); ++k) SetButtonEnabled(levels[k].get(), false);
  AnalyticsBridge::EventReport(analyticsScenes::LevelsSelection, analyticsGameEvents::LevelsSelected,
                               "Selected Level = " + std::to_string(levelselect));
  if (MobAdsNetwork::instance) MobAdsNetwork::instance->HideBanner();
  scene::SetActive(loading, true);
  const bool online = ReachesInternet();
  scene::SetActive(LoadingAdText, online);
  scene::SetActive(LoadingText, !online);
  StartCoroutine(LoadingDelay());
}

// Two waits of 2 seconds and the 0.1 of Invoke put the load about 4.1 seconds after Play; the
// interstitial is asked for at 4 seconds.
engine::Routine levelselection::LoadingDelay() {
  co_await engine::WaitForSeconds(2);
  AnalyticsBridge::EventReportAds(analyticsScenes::LevelsSelection, analyticsAdsEvents::Interstitial, "Loading");
  co_await engine::WaitForSeconds(2);
  if (MobAdsNetwork::instance) MobAdsNetwork::instance->ShowInterstitial();
  Invoke("wait", 0.1f);
}

void levelselection::wait() {
  // The level is stored before scene 2 is requested, and `bar` is set before isok lets Update read
  // it.
  GameManager::Instance().i_CurrentLevel = levelselect;
  bar = engine::SceneManager::LoadSceneAsync(2);
  isok = true;
}

void levelselection::backlevl() {
  engine::SceneManager::LoadScene(0);
  Cue(SoundsLocation::ButtonSound);
}

void levelselection::ShowLevel(int index, bool shown) {
  scene::SetActive(scene::At(levels, static_cast<size_t>(index)), shown);
}

void levelselection::PlaceRow(int first) {
  // Only places the buttons; showing them is the caller's part. first = 10 puts entries 10, 11 and
  // 12 (levels 11 to 13) at x -2.15, 0 and 2.15.
  for (int k = 0; k < 3; ++k)
    if (engine::GameObject* obj = scene::At(levels, static_cast<size_t>(first + k)))
      obj->transform().SetLocalPosition(kRow[k]);
}

void levelselection::HidePlayIfLocked(int levelNumber) {
  if (!IsOpen(levelNumber)) scene::SetActive(play1, false);
}

void levelselection::next1() {
  // A page step drops the earlier button: at i = 3, entry 2 is hidden, entry 3 shown and level
  // becomes 4. On pages 10 to 12 the row of three is also placed again and its new right-hand
  // entry shown, entry 12 for i = 10.
  i += 1;
  scene::SetActive(back, true);
  if (i >= 1 && i <= 8) {
    level = i + 1;
    ShowLevel(i - 1, false);
    ShowLevel(i, true);
    HidePlayIfLocked(level);
  } else if (i == 9) {
    level = 10;
    scene::SetActive(next, false);
    ShowLevel(8, false);
    ShowLevel(9, true);
    HidePlayIfLocked(10);
  } else if (i == 10) {
    level = 11;
    ShowLevel(9, false);
    PlaceRow(10);
    ShowLevel(12, true);
  } else if (i == 11) {
    level = 12;
    ShowLevel(10, false);
    PlaceRow(11);
    ShowLevel(13, true);
  } else if (i == 12) {
    level = 13;
    scene::SetActive(next, false);
    ShowLevel(11, false);
    PlaceRow(12);
    ShowLevel(14, true);
  } else if (i == 13 || i == 14) {
    level = i + 1;
  } else {
    return;
  }
  a += 1;
}

void levelselection::back1() {
  // Page i stands for level i + 1, so one step back is level i: from i = 4, level becomes 4, entry
  // 3 comes back and entry 4 goes.
  if (i >= 1 && i <= 14) level = i;
  if (i >= 1 && i <= 8) {
    scene::SetActive(play1, IsOpen(i));
    if (i == 1) scene::SetActive(back, false);
  } else if (i == 9) {
    scene::SetActive(next, true);
    HidePlayIfLocked(9);
  } else if (i == 10) {
    HidePlayIfLocked(10);
  }
  if (a == 0) return;
  const int old = i;
  i = old - 1;
  if (old >= 1 && old <= 9) {
    ShowLevel(old - 1, true);
    ShowLevel(old, false);
  } else if (old == 10) {
    ShowLevel(9, true);
    PlaceRow(9);
    ShowLevel(12, false);
  } else if (old == 11) {
    ShowLevel(10, true);
    PlaceRow(10);
    ShowLevel(13, false);
  } else if (old == 12) {
    ShowLevel(11, true);
    PlaceRow(11);
    ShowLevel(14, false);
  }
}

void levelselection::stop() {
  scene::SetActive(next, true);
  scene::SetActive(back, true);
}

void levelselection::stop1() {
  scene::SetActive(next, true);
}

void levelselection::stop2() {
  scene::SetActive(back, true);
}

}  // namespace game

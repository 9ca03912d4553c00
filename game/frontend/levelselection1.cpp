/*
 * Shows the level cards through a window three wide: i is the index of the left card, ShowWindow
 * lays the cards out, and next1 and back1 move i by one. Tapping a card through select, or
 * pressing Play, settles levelselect and leads by StartLoading to wait, which stores the level and
 * loads scene 2. isok then lets Update fill the bar.
 */
#include "game/frontend/levelselection1.h"

#include <string>

#include "engine/audio/AudioListener.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Debug.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/common/SceneSwitches.h"
#include "game/frontend/levelselection.h"
#include "game/state/GameManager.h"

namespace game {

namespace {

// The left, middle and right places of the window, on the cards' canvas.
constexpr engine::Vector2 kSlots[3] = {{-550, -49.8f}, {0, -49.8f}, {550, -49.8f}};

void Shrink(engine::GameObject* obj) {
  if (obj) obj->transform().SetLocalScale({0, 0, 0});
}

}  // namespace

void levelselection1::Start() {
  Invoke("starting", 1);
  isok = false;
  engine::AudioListener::SetPause(false);
  const int last = GameManager::Instance().i_CurrentLevel;
  if (last >= 2 && last <= 11) {
    // Reopens at the level last played: level 5 gives window 4, with the cards of levels 5, 6 and
    // 7 in view. Levels 10 and 11 share the last window.
    const int window = last <= 9 ? last - 1 : kLastWindow;
    ShowWindow(window);
    i = window;
    level = last;
    if (last >= 10) scene::SetActive(next, false);
    scene::SetActive(back, true);
    // back1 moves nothing while `a` is 0, so reopening on a later window counts as a forward step.
    a += 1;
  }
  for (int n = 2; n <= kCards; ++n)
    if (levelselection::IsOpen(n)) scene::SetActive(scene::At(locked, static_cast<size_t>(n - 2)), false);
}

void levelselection1::starting() {}

void levelselection1::Update() {
  if (!isok) return;
  engine::GameObject* obj = filling.get();
  auto* bar = obj ? obj->GetComponent<engine::Image>() : nullptr;
  if (!bar) return;
  // Grows by a fixed step per frame, not by the load's real progress.
  bar->SetFillAmount(bar->fillAmount() < 1 ? bar->fillAmount() + kFillStep : 1.0f);
}

void levelselection1::ShowWindow(int window) {
  // Hides only the cards to the left; a caller moving back must hide the one that drops out on the
  // right.
  for (int k = 0; k < window; ++k) scene::SetActive(scene::At(levels, static_cast<size_t>(k)), false);
  for (int s = 0; s < 3; ++s) {
    engine::GameObject* card = scene::At(levels, static_cast<size_t>(window + s));
    if (!card) continue;
    if (auto* r = card->GetComponent<engine::RectTransform>()) r->anchoredPosition = kSlots[s];
    scene::SetActive(card, true);
  }
}

void levelselection1::next1() {
  const int old = i;
  i = old + 1;
  if (old >= 0 && old <= 8) {
    ShowWindow(i);
    level = i + 1;
    a += 1;
    if (old == 0) scene::SetActive(back, true);
    if (old == 8) scene::SetActive(next, false);
  } else if (old >= 9 && old <= 13) {
    level = old + 2;
    a += 1;
  }
}

void levelselection1::back1() {
  if (i == 1) {
    level = 1;
    scene::SetActive(back, false);
  } else if (i >= 2 && i <= 8) {
    level = i;
  } else if (i == 9) {
    level = 9;
    scene::SetActive(next, true);
  }
  if (a == 0) return;
  const int old = i;
  i = old - 1;
  if (old >= 1 && old <= 9) {
    ShowWindow(old - 1);
    // Moving from window 4 to 3 shows entries 3 to 5, so entry 6, old + 2, has to go.
    scene::SetActive(scene::At(levels, static_cast<size_t>(old + 2)), false);
  }
}

void levelselection1::select(int pNum) {
  if (!levelselection::IsOpen(pNum)) return;
  // An open card starts loading at once, with no Play needed; a locked one has been ignored above.
  levelselect = pNum;
  Shrink(next.get());
  Shrink(back.get());
  Shrink(bg.get());
  StartLoading();
}

void levelselection1::Play() {
  engine::Debug::Log("current level {}", GameManager::Instance().i_CurrentLevel);
  // Before any card is tapped, Play starts the level of the left card; a locked one is refused, so that the
  // gameplay never opens on level 0 or on a level still locked.
  if (levelselect == 0) {
    if (!levelselection::IsOpen(level)) return;
    levelselect = level;
  }
  Shrink(play1.get());
  Shrink(next.get());
  Shrink(back.get());
  Shrink(bg.get());
  StartLoading();
}

void levelselection1::StartLoading() {
  scene::SetActive(loading, true);
  Invoke("wait", 0.1f);
}

// Invoked by name from StartLoading, so a new name must be changed in that string too.
void levelselection1::wait() {
  GameManager::Instance().i_CurrentLevel = levelselect;
  engine::SceneManager::LoadSceneAsync(2);
  isok = true;
}

void levelselection1::backlevl() {
  engine::SceneManager::LoadScene(0);
}

void levelselection1::stop() {
  scene::SetActive(next, true);
  scene::SetActive(back, true);
}

void levelselection1::stop1() {
  scene::SetActive(next, true);
}

void levelselection1::stop2() {
  scene::SetActive(back, true);
}

}  // namespace game

/*
 * Runs the card strip in steps: an arrow tap changes pNum, hides the buttons and starts a
 * two-second slide, whose tween then calls finals or final by name to bring the buttons back.
 * check1 and check2 turn away arrow taps while a slide is under way. The strip's x tells those two
 * methods whether an end card is reached: 0 for card 1, -56 for card 8. LoadNextlevel takes pNum
 * as the level to test and to store.
 */
#include "game/frontend/SelectionScene.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/tween/Tween.h"
#include "engine/ui/SpriteAnimator.h"
#include "game/common/SceneSwitches.h"
#include "game/frontend/levelselection.h"
#include "game/state/GameManager.h"

namespace game {

namespace {

engine::GameObject* Strip() {
  return engine::GameObject::Find("Item");
}

engine::SpriteAnimator* Animator(int n) {
  engine::GameObject* obj = engine::GameObject::Find("animation" + std::to_string(n));
  return obj ? obj->GetComponent<engine::SpriteAnimator>() : nullptr;
}

// A missing strip reads as 0, which final takes for the first card.
float StripX() {
  engine::GameObject* strip = Strip();
  return strip ? strip->transform().localPosition().x : 0;
}

}  // namespace

void SelectionScene::Start() {
  check1 = false;
  check2 = false;
  pNum = 1;
  const auto bounce = engine::TweenArgs().x(0).local().ease(engine::Ease::InOutBounce);
  engine::Tween::MoveTo(Strip(), engine::TweenArgs(bounce).time(1));
  engine::Tween::MoveTo(engine::GameObject::Find("Item1"), engine::TweenArgs(bounce).time(2));
  // Card 1 has no overlay, so card n uses entry n - 2: card 2 entry 0, card 8 entry 6.
  for (int n = 2; n <= kLastCard; ++n)
    if (levelselection::IsOpen(n)) scene::SetActive(scene::At(locked, static_cast<size_t>(n - 2)), false);
  scene::SetActive(beyond, GameManager::Instance().i_CurrentLevel > kLastCard);
}

// The target is worked out from where the strip stands now, so a slide must not start before the
// last one ends: from -8, a step of -8 ends at -16. `done` names the method called on this object
// at the end.
void SelectionScene::Slide(float dx, const char* done) {
  engine::GameObject* strip = Strip();
  if (!strip) return;
  engine::Tween::MoveTo(strip, engine::TweenArgs()
                                   .x(strip->transform().localPosition().x + dx)
                                   .y(0)
                                   .time(2)
                                   .ease(engine::Ease::Linear)
                                   .onComplete(done)
                                   .onCompleteTarget(&gameObject()));
}

void SelectionScene::PlayAnimations() {
  for (int n = 1; n <= kLastCard; ++n)
    if (auto* animator = Animator(n)) animator->PlayDefault();
}

void SelectionScene::StopAnimation(int n) {
  if (auto* animator = Animator(n)) animator->Stop();
}

void SelectionScene::nextB() {
  if (check1) return;
  check1 = true;
  scene::SetActive(play, false);
  scene::SetActive(backlev, false);
  pNum += 1;
  Slide(-kCardSpacing, "finals");
  scene::SetActive(next, false);
  scene::SetActive(back, false);
  PlayAnimations();
}

void SelectionScene::backb() {
  if (check2) return;
  // Both flags go up, so neither arrow acts until final clears them.
  check1 = true;
  check2 = true;
  scene::SetActive(play, false);
  scene::SetActive(backlev, false);
  scene::SetActive(next, false);
  scene::SetActive(back, false);
  pNum -= 1;
  Slide(kCardSpacing, "final");
  PlayAnimations();
}

void SelectionScene::finals() {
  // Card 8 sits at -8 * 7 = -56. Here next stays hidden and check1 stays set, so nextB is refused
  // until a slide back ends in final.
  if (StripX() == -kCardSpacing * (kLastCard - 1)) {
    StopAnimation(8);
    scene::SetActive(back, true);
    scene::SetActive(play, true);
    scene::SetActive(backlev, true);
    return;
  }
  for (int n = 2; n <= kLastCard; ++n) StopAnimation(n);
  scene::SetActive(next, true);
  scene::SetActive(back, true);
  scene::SetActive(play, true);
  scene::SetActive(backlev, true);
  check1 = false;
  check2 = false;
}

void SelectionScene::final() {
  for (int n = 2; n <= kLastCard; ++n) StopAnimation(n);
  scene::SetActive(back, true);
  scene::SetActive(next, true);
  scene::SetActive(play, true);
  scene::SetActive(backlev, true);
  check1 = false;
  check2 = false;
  // The first card has nothing before it, so back, just shown above, is hidden again.
  if (StripX() >= 0) {
    scene::SetActive(back, false);
    scene::SetActive(play, true);
    scene::SetActive(backlev, true);
    StopAnimation(1);
  }
}

void SelectionScene::LoadNextlevel() {
  if (!levelselection::IsOpen(pNum)) return;
  // pNum becomes the current level before scene 2 is asked for; a locked card has already returned
  // above with nothing changed.
  GameManager::Instance().i_CurrentLevel = pNum;
  scene::SetActive(loading, true);
  engine::SceneManager::LoadSceneAsync(2);
  scene::SetActive(play, false);
  scene::SetActive(backlev, false);
  scene::SetActive(next, false);
  scene::SetActive(back, false);
}

void SelectionScene::backlevel() {
  engine::SceneManager::LoadScene(0);
}

void SelectionScene::finalss() {
  StopAnimation(1);
  scene::SetActive(next, true);
  scene::SetActive(play, true);
  scene::SetActive(backlev, true);
}

void SelectionScene::finalsss() {
  if (GameManager::Instance().i_CurrentLevel != kLastCard) scene::SetActive(next, true);
  scene::SetActive(back, true);
  scene::SetActive(play, true);
  scene::SetActive(backlev, true);
}

}  // namespace game

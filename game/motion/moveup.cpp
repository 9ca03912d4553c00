/*
 * Moves the win point in two tweens, each finished by a method called by name. Start leads to
 * stop2, which hides the cut-away camera, shows the pause button and frees the cars; Down leads to
 * stop3, which hides the camera again.
 */
#include "game/motion/moveup.h"

#include <array>
#include <utility>

#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"
#include "game/common/SceneSwitches.h"
#include "game/state/GameManager.h"

namespace game {

namespace {

constexpr float kRaisedHeight = 15.68f;
constexpr float kLoweredHeight = 14;
constexpr float kMoveTime = 5;
constexpr float kCameraDepthAfter = -2;

/// Index = level: the further entries of `car` (first, last; none when first > last) let go with entry 0.
constexpr std::array<std::pair<int, int>, 16> kReleased = {{
    {1, 0},
    {1, 1},
    {2, 3},
    {1, 0},
    {4, 5},
    {6, 8},
    {1, 0},
    {9, 11},
    {12, 15},
    {1, 0},
    {16, 19},
    {1, 0},
    {20, 24},
    {1, 0},
    {1, 0},
    {1, 0},
}};

std::pair<int, int> ReleasedOn(int level) {
  // A level outside the table gets an empty range, so the loop in stop2 does not run.
  if (level < 0 || level >= static_cast<int>(kReleased.size())) return {1, 0};
  return kReleased[static_cast<size_t>(level)];
}

void SetPauseButtonShown(bool shown) {
  scene::SetRendererEnabled("PauseBtn", shown);
  scene::SetButtonEnabled("PauseBtn", shown);
}

}  // namespace

// The tween runs on `win`, but its completion call goes to this object, which holds stop2 and
// stop3.
void moveup::MoveWin(float height, const char* then) {
  if (!win) return;
  engine::Tween::MoveTo(win.get(), engine::TweenArgs()
                                       .y(height)
                                       .time(kMoveTime)
                                       .ease(engine::Ease::OutExpo)
                                       .onComplete(then)
                                       .onCompleteTarget(&gameObject()));
}

void moveup::Start() {
  MoveWin(kRaisedHeight, "stop2");
}

void moveup::stop2() {
  scene::SetActive(camer, false);
  SetPauseButtonShown(true);
  scene::SetKinematic(scene::At(car, 0), false);
  // Level 5 gives {6, 8}: cars 6, 7 and 8 are freed besides car 0.
  const auto [first, last] = ReleasedOn(GameManager::Instance().i_CurrentLevel);
  for (int k = first; k <= last; ++k) scene::SetKinematic(scene::At(car, static_cast<size_t>(k)), false);
}

void moveup::Down() {
  if (GameManager::Instance().i_CurrentLevel == 1) {
    scene::SetActive(arrow, true);
    // Car 1 is the one stop2 freed on level 1; here it is hidden and made kinematic again.
    engine::GameObject* second = scene::At(car, 1);
    scene::SetActive(second, false);
    scene::SetKinematic(second, true);
  }
  SetPauseButtonShown(false);
  scene::SetActive(camer, true);
  MoveWin(kLoweredHeight, "stop3");
}

void moveup::stop3() {
  scene::SetActive(camer, false);
  if (auto* camera = camer ? camer->GetComponent<engine::Camera>() : nullptr)
    camera->depth = kCameraDepthAfter;
}

}  // namespace game

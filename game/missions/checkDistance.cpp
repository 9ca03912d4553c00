/*
 * Measures how the vehicle stands against a parking point, fills a bar while it is parked well,
 * and then runs the level's ending. Update gathers progress and calls hide once the bar is full.
 * From there, latched levels go to wait, while staged levels go through unhide, which hands
 * control back, until their last stage. The stage number is GameManager's count, so it is shared
 * by the parking points, whereas the progress and the latch belong to each object.
 */
#include "game/missions/checkDistance.h"

#include <array>
#include <optional>

#include "engine/audio/AudioListener.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Animation.h"
#include "engine/ui/ClippedSprite.h"
#include "game/common/SceneSwitches.h"
#include "game/gameplay/GameController.h"
#include "game/state/GameManager.h"

namespace game {

namespace {

using engine::GameObject;
using engine::Vector3;

struct Pose {
  Vector3 position;
  float turn;
};

/// What a parking does on a level of the latched kind (1 to 3 and 11 to 15).
struct LatchedEnding {
  bool setsWin;
  bool hidesPoint;  // points[0] off
  bool showsAnim;   // anim[0] on
  std::optional<Pose> animPose;
  std::optional<Pose> cameraPose;  // camers[0]
  float bonus;                     // seconds added to the countdown
  float resultAfter;               // seconds to the result dialog
};

constexpr LatchedEnding kLevel1{true, true, true, {}, {}, 5, 3};
constexpr LatchedEnding kLevel2{
    true, false, true, Pose{{194.1f, 78.183f, -197.3f}, 3}, Pose{{11.57f, 2.86f, 2.2f}, 236}, 5, 3};
constexpr LatchedEnding kLevel3{true, true, true, Pose{{320.88f, 78.183f, 88.92f}, -251}, {}, 5, 3};
constexpr LatchedEnding kLateLevels{false, false, false, {}, {}, 7, 5};

// Null stands for a level without a latched ending; hide then goes on to the staged rules.
const LatchedEnding* LatchedFor(int level) {
  switch (level) {
    case 1:
      return &kLevel1;
    case 2:
      return &kLevel2;
    case 3:
      return &kLevel3;
    default:
      return level >= 11 && level <= 15 ? &kLateLevels : nullptr;
  }
}

void Place(GameObject* obj, const Pose& pose) {
  if (!obj) return;
  obj->transform().SetLocalPosition(pose.position);
  obj->transform().SetLocalRotation(engine::Quaternion::Euler(0, pose.turn, 0));
}

bool Settled() {
  const GameManager& g = GameManager::Instance();
  return g.gameover || g.time || g.pause;
}

}  // namespace

// Both bounds count. The difference is taken as it comes: a vehicle at 200 against a point at 80
// gives 120, which fits every level but 3, while 10 against 270 gives -260, not 100.
bool checkDistance::TurnIsRight(int level, float difference) {
  if (level == 3) return difference >= 0 && difference <= 95;
  return difference >= 80 && difference <= 185;
}

void checkDistance::Start() {
  speed = 0.5f;
  check = check2 = check3 = false;
}

void checkDistance::SetFill(float width) {
  if (!filling) return;
  if (auto* clip = filling->GetComponent<engine::ClippedSprite>())
    clip->clipRect = engine::Rect(0, 0, width, 1);
}

// Without a clipped sprite this is 0, so Update never sees a full bar.
float checkDistance::Fill() const {
  auto* clip = filling ? filling->GetComponent<engine::ClippedSprite>() : nullptr;
  return clip ? clip->clipRect.width : 0;
}

void checkDistance::Update() {
  if (!player || !bar) return;
  GameManager& g = GameManager::Instance();
  const float dt = engine::Time::deltaTime;
  zDist = Vector3::Distance(player->transform().position(), transform().position());
  y_euler = player->transform().eulerAngles().y - transform().eulerAngles().y;
  // Progress is dropped only from 5 outwards; between 2 and 5 the method returns below with the
  // bar and increse as they were.
  if (zDist >= kOutOfRange) {
    g.gamewin = false;
    bar->SetActive(false);
    increse = 0;
  }
  if (g.i_CurrentLevel < 1 || zDist < -kInRange || zDist > kInRange) return;
  bar->SetActive(true);
  // Below 0.5 progress is added here and again in the turn branch, so it runs at double rate. With
  // speed 0.5 and the turn held, increse needs about 0.5 s to reach 0.5 and 3 s more to reach 2,
  // where the half shown on the bar is 1.
  if (increse < 0.5f) {
    increse += dt * speed;
    SetFill(increse);
  }
  if (TurnIsRight(g.i_CurrentLevel, y_euler)) {
    bar->SetActive(true);
    increse += dt * speed;
    SetFill(increse * 0.5f);
  } else {
    g.gamewin = false;
    bar->SetActive(false);
  }
  // The bar's active state carries the result of the turn test: a wrong turn has just switched it
  // off, so progress starts again from zero.
  if (bar->activeSelf()) {
    if (Fill() >= 1) {
      // The vehicle is frozen before the ending starts, and stays so until unhide releases it.
      scene::SetKinematic(player, true);
      hide();
    }
  } else {
    bar->SetActive(false);
    increse = increse2 = 0;
  }
}

void checkDistance::hide() {
  GameManager& g = GameManager::Instance();
  scene::SetActive(bar, false);
  scene::SetActive(map, false);
  for (size_t k = 0; k < 3; ++k) scene::SetLocalScale(scene::At(controls, k), Vector3::zero());
  scene::SetActive(refers, false);
  scene::SetActive(cambtn, false);
  scene::SetLocalScale(scene::At(controls, 3), Vector3::zero());
  scene::SetTimerAndPauseShown(false);

  const int level = g.i_CurrentLevel;
  if (const LatchedEnding* e = LatchedFor(level)) {
    // Update can call hide again while the vehicle stands there with a full bar; the latch keeps
    // the bonus and the delayed result from being repeated.
    if (check1) return;
    check1 = true;
    if (e->setsWin) g.gamewin = true;
    if (e->hidesPoint) scene::SetActive(scene::At(points, 0), false);
    if (e->animPose) Place(scene::At(anim, 0), *e->animPose);
    if (e->cameraPose) Place(scene::At(camers, 0), *e->cameraPose);
    if (e->showsAnim) scene::SetActive(scene::At(anim, 0), true);
    g.timer += e->bonus;
    Invoke("wait", e->resultAfter);
    return;
  }
  if (level < 6 || level > 10) return;  // 4 and 5 only freeze and hide

  // The staged levels: every parking runs again, unlatched.
  engine::AudioListener::SetPause(true);
  check1 = true;
  const int count = g.count;
  const bool onlyAnim = level == 7 || level == 9 || (level == 10 && count == 3);
  const int lastStage = level <= 7 ? 2 : level <= 9 ? 3 : 4;
  // Level 8 with count 1 or 2 has a stage to come and with count 3 is done; level 10 is done at 4.
  // A count below 1 is also taken as the last stage.
  const bool last = level == 10 ? (count < 1 || count > 3) : count >= lastStage || count < 1;
  if (!onlyAnim && !(level == 10 && last)) scene::SetActive(scene::At(points, 0), false);
  scene::SetActive(scene::At(anim, 0), true);
  if (last) {
    g.gamewin = true;
    g.timer += 5;
    Invoke("wait", 3);
  } else {
    // The first stage holds its scene for three seconds, later ones for two.
    Invoke("unhide", count == 1 ? 3.0f : 2.0f);
  }
}

void checkDistance::unhide() {
  GameManager& g = GameManager::Instance();
  const int level = g.i_CurrentLevel;
  if (level >= 6 && level <= 10) {
    const int from = g.count;
    const bool moves = level != 10 || (from >= 1 && from <= 3);
    if (moves) {
      // Levels 6 and 7 go to 2; levels 8 and 9 go from 1 to 2 and otherwise to 3; level 10 steps
      // 1, 2, 3, 4. The next hide reads this value to choose its branch.
      g.count = level <= 7 ? 2 : (level <= 9 ? (from == 1 ? 2 : 3) : from + 1);
      scene::SetActive(scene::At(anim, 0), false);
      const bool bothNext = level == 6 || level == 8 || (level == 10 && from == 1);
      if (bothNext) scene::SetActive(scene::At(points, 2), true);
      scene::SetActive(scene::At(points, 1), true);
    }
    // Undoes the pause that hide set for the staged levels.
    engine::AudioListener::SetPause(false);
    if (moves) {
      g.timer += 5;
      if (GameObject* gone = scene::At(points, 3)) engine::Destroy(gone);
    }
  }
  // Reverses hide's changes to the HUD; controls 2 and 3 come back at 1.25, not at 1.
  scene::SetActive(map, true);
  scene::SetLocalScale(scene::At(controls, 0), Vector3::one());
  scene::SetLocalScale(scene::At(controls, 1), Vector3::one());
  scene::SetLocalScale(scene::At(controls, 2), Vector3::one() * 1.25f);
  scene::SetLocalScale(scene::At(controls, 3), Vector3::one() * 1.25f);
  scene::SetTimerAndPauseShown(true);
  scene::SetKinematic(player, false);
}

void checkDistance::wait() {
  GameController::SettleGoal(GameController::OfGamePlay());
}

void checkDistance::wait1() {
  if (Settled()) return;
  GameManager::Instance().gamewin = true;
  if (GameController* c = GameController::OfGamePlay()) c->ShowLevelCompleteDialog();
}

void checkDistance::wait2() {
  wait1();
}

void checkDistance::complete() {
  GameManager& g = GameManager::Instance();
  if (Settled()) {
    // This is GameManager's check1, a number, not the latch of this class. With 1 the time-over
    // dialog is shown; with another value it becomes 2 and the level is still completed.
    if (g.check1 == 1) {
      g.time = true;
      if (GameController* c = GameController::OfGamePlay()) c->ShowTimeOver();
      return;
    }
    g.check1 = 2;
  }
  g.gamewin = true;
  if (GameController* c = GameController::OfGamePlay()) c->ShowLevelCompleteDialog();
}

// The three free methods all lead to wait: this one switches anim[0] on, the other two play its
// animation.
void checkDistance::free() {
  scene::SetActive(scene::At(anim, 0), true);
  Invoke("wait", 2.5f);
}

void checkDistance::free1() {
  if (GameObject* a = scene::At(anim, 0))
    if (auto* clip = a->GetComponent<engine::Animation>()) clip->Play();
  Invoke("wait", 3);
}

void checkDistance::free2() {
  if (GameObject* a = scene::At(anim, 0))
    if (auto* clip = a->GetComponent<engine::Animation>()) clip->Play();
  Invoke("wait", 2.5f);
}

}  // namespace game

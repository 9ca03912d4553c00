#include "game/missions/checkDistance.h"

#include "engine/audio/AudioListener.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Animation.h"
#include "engine/render/Material.h"
#include "engine/ui/ClippedSprite.h"
#include "game/common/SceneSwitches.h"
#include "game/gameplay/GameController.h"
#include "game/missions/ParkingTables.h"
#include "game/state/GameManager.h"

namespace game {

using engine::GameObject;
using engine::Vector3;

namespace {

constexpr float kFillRate = 0.5f;

void Place(GameObject* obj, const Vector3& localPosition, float turn) {
  if (!obj) return;
  obj->transform().SetLocalPosition(localPosition);
  obj->transform().SetLocalRotation(engine::Quaternion::Euler(0, turn, 0));
}

bool LevelIsDecided() {
  const GameManager& g = GameManager::Instance();
  return g.gameover || g.time || g.pause;
}

}  // namespace

void checkDistance::Start() {
  speed = kFillRate;
  check = check2 = check3 = false;
}

bool checkDistance::SetFill(float width) {
  auto* clip = filling ? filling->GetComponent<engine::ClippedSprite>() : nullptr;
  if (!clip) return false;
  clip->clipRect = engine::Rect(0, 0, width, 1);
  return true;
}

float checkDistance::FillWidth() const {
  auto* clip = filling ? filling->GetComponent<engine::ClippedSprite>() : nullptr;
  return clip ? clip->clipRect.width : 0;
}

void checkDistance::Update() {
  GameManager& g = GameManager::Instance();
  GameObject* vehicle = player.get();
  GameObject* shownBar = bar.get();
  if (!vehicle || !shownBar) return;
  const Vector3 here = transform().position();
  zDist = Vector3::Distance(vehicle->transform().position(), here);
  y_euler = vehicle->transform().eulerAngles().y - transform().eulerAngles().y;

  if (zDist >= kParkingLost) {
    g.gamewin = false;
    shownBar->SetActive(false);
    increse = 0;
  }
  if (g.i_CurrentLevel < 1 || zDist < -kParkedRange || zDist > kParkedRange) return;

  const float step = engine::Time::deltaTime * speed;
  shownBar->SetActive(true);
  if (increse < 0.5f) {
    increse += step;
    if (!SetFill(increse)) return;
  }
  if (ParkingTurnWindow(g.i_CurrentLevel).Holds(y_euler)) {
    shownBar->SetActive(true);
    increse += step;
    if (!SetFill(increse * 0.5f)) return;
  } else {
    g.gamewin = false;
    shownBar->SetActive(false);
  }

  if (shownBar->activeSelf()) {
    if (FillWidth() >= 1) {
      scene::SetKinematic(vehicle, true);
      hide();
    }
  } else {
    shownBar->SetActive(false);
    increse = increse2 = 0;
  }
}

void checkDistance::DeclareWon() {
  GameManager& g = GameManager::Instance();
  g.gamewin = true;
  g.timer += 5;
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
  switch (EndingOfParking(level)) {
    case ParkedEnding::None:
      return;
    case ParkedEnding::Latched:
      if (check1) return;
      check1 = true;
      if (level == 1) {
        g.gamewin = true;
        scene::SetActive(scene::At(points, 0), false);
        scene::SetActive(scene::At(anim, 0), true);
        g.timer += 5;
      } else if (level == 2) {
        g.gamewin = true;
        Place(scene::At(anim, 0), Vector3(194.1f, 78.183f, -197.3f), 3);
        Place(scene::At(camers, 0), Vector3(11.57f, 2.86f, 2.2f), 236);
        scene::SetActive(scene::At(anim, 0), true);
        g.timer += 5;
      } else {
        scene::SetActive(scene::At(points, 0), false);
        g.gamewin = true;
        Place(scene::At(anim, 0), Vector3(320.88f, 78.183f, 88.92f), -251);
        scene::SetActive(scene::At(anim, 0), true);
        g.timer += 5;
      }
      Invoke("wait", 3);
      return;
    case ParkedEnding::Deferred:
      if (check1) return;
      check1 = true;
      g.timer += 7;
      Invoke("wait", 5);
      return;
    case ParkedEnding::Staged:
      break;
  }

  // Levels 6 to 10 have no latch: a vehicle left standing in the bay schedules its next step again.
  const ParkingStages stages = *StagesOfParking(level);
  engine::AudioListener::SetPause(true);
  check1 = true;
  const bool last = g.count < 1 || g.count >= stages.stages;
  const bool pointsOff =
      stages.pointsOffBelow > stages.stages || (g.count >= 1 && g.count < stages.pointsOffBelow);
  if (pointsOff) scene::SetActive(scene::At(points, 0), false);
  scene::SetActive(scene::At(anim, 0), true);
  if (last) {
    DeclareWon();
    Invoke("wait", 3);
  } else {
    Invoke("unhide", g.count == 1 ? 3.0f : 2.0f);
  }
}

void checkDistance::unhide() {
  GameManager& g = GameManager::Instance();
  const int level = g.i_CurrentLevel;
  if (StagesOfParking(level)) {
    const int was = g.count;
    const bool advances = level != 10 || (was >= 1 && was <= 3);
    if (advances) {
      g.count = level == 6 || level == 7 ? 2 : was == 1 ? 2 : level == 10 ? was + 1 : 3;
      scene::SetActive(scene::At(anim, 0), false);
      const bool twoPoints = level == 6 || level == 8 || (level == 10 && was == 1);
      if (twoPoints) scene::SetActive(scene::At(points, 2), true);
      scene::SetActive(scene::At(points, 1), true);
    }
    engine::AudioListener::SetPause(false);
    if (advances) {
      g.timer += 5;
      if (GameObject* removed = scene::At(points, 3)) engine::Destroy(removed);
    }
  }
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
  if (LevelIsDecided()) return;
  GameManager::Instance().gamewin = true;
  if (GameController* c = GameController::OfGamePlay()) c->ShowLevelCompleteDialog();
}

void checkDistance::wait2() {
  wait1();
}

void checkDistance::complete() {
  GameManager& g = GameManager::Instance();
  if (LevelIsDecided()) {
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

void checkDistance::free() {
  scene::SetActive(scene::At(anim, 0), true);
  Invoke("wait", 2.5f);
}

void checkDistance::free1() {
  GameObject* shown = scene::At(anim, 0);
  auto* clips = shown ? shown->GetComponent<engine::Animation>() : nullptr;
  if (!clips) return;
  clips->Play();
  Invoke("wait", 3);
}

void checkDistance::free2() {
  GameObject* shown = scene::At(anim, 0);
  auto* clips = shown ? shown->GetComponent<engine::Animation>() : nullptr;
  if (!clips) return;
  clips->Play();
  Invoke("wait", 2.5f);
}

void checkDistance::showChart() {}

}  // namespace game

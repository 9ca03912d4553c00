/*
 * Turns the craft's contact with a goal trigger into a celebration and then either the level's
 * result or a change of stage. OnTriggerEnter picks a row of kGoals, and the row's ending decides
 * the path. A staged goal runs fadeOut, PlaceStage, fadeIn and animation in that order, and
 * animation then schedules unhide1 for a second stage or wait for the result. GameManager's count
 * selects the first or second entry of the stage tables, and the check latches keep a goal from
 * being taken twice.
 */
#include "game/missions/GameWin.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/Debug.h"
#include "engine/render/Animation.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/SpriteButton.h"
#include "engine/vehicles/FollowCamera.h"
#include "engine/vehicles/MiniMap.h"
#include "engine/vehicles/MiniMapMarker.h"
#include "game/audio/SoundsManager.h"
#include "game/common/SceneSwitches.h"
#include "game/gameplay/GameController.h"
#include "game/missions/GoalTables.h"
#include "game/state/GameManager.h"
#include "game/vehicles/liftercontroller.h"

namespace game {

using engine::GameObject;
using engine::Vector3;

// Opens all the latches, so each row of the goal table can be matched again.
void GameWin::Start() {
  check = check1 = check2 = check3 = check4 = false;
}

// Returns a reference, so the same call serves to test a latch and to set it. Rows of one level
// may share a latch: in level 8, "8", "81complete" and "Collider1" all use check1, so taking one
// closes the other two.
bool& GameWin::Latch(int which) {
  switch (which) {
    case 1:
      return check1;
    case 2:
      return check2;
    case 3:
      return check3;
    case 4:
      return check4;
    default:
      return check;
  }
}

void GameWin::Freeze(bool kinematic) {
  scene::SetKinematic(&gameObject(), kinematic);
}

void GameWin::OnTriggerEnter(engine::Collider& other) {
  GameManager& g = GameManager::Instance();
  g.b_IsDialogOpened = false;
  GameObject& goal = other.gameObject();
  if (!goal.CompareTag("MissionCollider")) return;

  if (TimerScript)
    if (auto* tick = TimerScript->GetComponent<engine::AudioSource>()) tick->Stop();
  // Set before the table is searched, so the win flag, confetti and sound also come for a tagged
  // goal that has no open row. From here failure::MayEnd answers false.
  g.gamewin = true;
  if (GameObject* confetti = Confetties.get()) {
    confetti->SetActive(true);
    if (auto* particles = confetti->GetComponent<engine::ParticleSystem>()) particles->Play();
  }
  if (SoundsManager::instance) {
    engine::Debug::Log("Sound Playing");
    SoundsManager::instance->Play_Sound(SoundsLocation::LevelComplete);
  }

  const GoalRow* row = nullptr;
  // Name and level must both match because names recur: "Collider4" uses latch 0 in level 7 but
  // latch 3 in level 8. A row whose latch is set is passed over, so entering the same goal again
  // finds nothing and returns below.
  for (const GoalRow& r : kGoals)
    if (r.name == goal.name() && r.level == g.i_CurrentLevel && !Latch(r.latch)) {
      row = &r;
      break;
    }
  if (!row) return;
  bool& latch = Latch(row->latch);

  switch (row->ending) {
    case GoalEnding::Plain:
      hide();
      if (row->dragsCraft)
        if (auto* body = GetComponent<engine::Rigidbody>()) body->SetDrag(10);
      scene::SetActive(carcamer, true);
      g.gamewin = true;
      latch = true;
      // Invoke finds the method by its name, so renaming a method means changing these strings
      // too. The result comes 5 seconds after the goal: 3 until winingani, then 2 more until wait.
      Invoke("winingani", 3);
      break;
    case GoalEnding::GatedStageFade:
      Freeze(true);
      hide();
      latch = true;
      if (row->marksWon) g.gamewin = true;
      if (!g.gameover && !g.timeover && !g.pause) StartCoroutine(fadeOut());
      break;
    case GoalEnding::StageFade:
      Freeze(true);
      hide();
      g.gamewin = true;
      latch = true;
      StartCoroutine(fadeOut());
      break;
    case GoalEnding::MapMarkerFade:
      Freeze(true);
      // Only entries 0 and 7 lose their markers; a missing entry or one without a marker is
      // skipped.
      for (size_t k : {size_t{0}, size_t{7}})
        if (GameObject* c = scene::At(chart, k))
          if (auto* marker = c->GetComponent<engine::MiniMapMarker>()) engine::Destroy(marker);
      hide();
      latch = true;
      StartCoroutine(fadeOut());
      break;
    case GoalEnding::ImmediateResult:
      hide();
      Freeze(true);
      latch = true;
      g.gamewin = true;
      // Called directly, not through Invoke, so the goal is settled within this trigger call.
      wait();
      break;
    case GoalEnding::TruckStageFade:
      scene::SetKinematic(GameObject::Find("Model_Truck"), true);
      latch = true;
      if (row->resetsFades) {
        tranparancy = 0;
        tranparancy1 = 1;
      }
      StartCoroutine(fadeOut());
      break;
    case GoalEnding::FinishLine:
      hide();
      scene::SetActive(scene::At(stops, 0), true);
      g.gamewin = true;
      scene::SetBehaviourEnabled(man.get(), "FollowCameraSettings", true);
      if (GameObject* cam = carcamer.get()) {
        Vector3 p = cam->transform().localPosition();
        p.y += 3;
        cam->transform().SetLocalPosition(p);
        // Without a target the camera stops following the craft.
        if (auto* follow = cam->GetComponent<engine::FollowCamera>()) {
          follow->target = nullptr;
          follow->height = 5;
        }
      }
      // The craft is not frozen yet, so it can turn. After 1 second wait2 freezes it, and the
      // result follows 5 seconds later.
      if (auto* body = GetComponent<engine::Rigidbody>()) body->SetAngularVelocity(Vector3(0, 0, 2));
      Invoke("wait2", 1);
      latch = true;
      Invoke("wait", 6);
      break;
    case GoalEnding::TruckStop:
      scene::SetKinematic(GameObject::Find("Model_Truck"), true);
      latch = true;
      scene::SetActive(g.go_Level7, false);
      // Does part of what hide() does: the controls and the pause button go, while bar and map are
      // left as they are.
      for (size_t k = 0; k < 5; ++k) scene::SetLocalScale(scene::At(controls, k), Vector3::zero());
      scene::SetRendererEnabled("PauseBtn", false);
      scene::SetButtonEnabled("PauseBtn", false);
      Invoke("wait", 0.5f);
      break;
  }
}

// Scaling to zero takes the controls off the screen but leaves their objects active; unhide1
// brings entries 0 to 2 back by scaling them to one.
void GameWin::hide() {
  for (size_t k = 0; k < 5; ++k) scene::SetLocalScale(scene::At(controls, k), Vector3::zero());
  scene::SetActive(bar, false);
  // The mini-map goes with the countdown while the goal plays out; a second stage brings both back.
  scene::SetActive(map, false);
  scene::SetTimerAndPauseShown(false);
}

void GameWin::winingani() {
  Freeze(true);
  if (boat)
    if (auto* anim = boat->GetComponent<engine::Animation>()) anim->Play("wining");
  Invoke("wait", 2);
}

// SettleGoal is called even without a controller, and then receives null.
void GameWin::wait() {
  GameController::SettleGoal(GamePlay ? GamePlay->GetComponent<GameController>() : nullptr);
}

void GameWin::wait2() {
  Freeze(true);
}

// The stage is rearranged between the two fades, while the screen is black.
engine::Routine GameWin::fadeOut() {
  co_await scene::FadeToBlack(tranparancy, fadeImg);
  PlaceStage();
  StartCoroutine(fadeIn());
}

void GameWin::PlaceStage() {
  GameManager& g = GameManager::Instance();
  const int level = g.i_CurrentLevel;
  // Levels 11 and 12 have fading goals too, but the table ends at index 10, so they must leave
  // before the lookup.
  if (level < 1 || level > 10) return;
  // In level 8 with count 1 this destroys stops[18] and puts stops[8] at (290, -5, 400) turned 180
  // degrees; with count 2 it hides stops[19] and moves stops[8] to (625, -5, 416.23).
  const StagePlacement& p = kStagePlacement[level][g.count == 1 ? 0 : 1];
  if (p.resetFade) {
    tranparancy = 0;
    tranparancy1 = 1;
  }
  // The sign is tested before the cast, since -1 as a size_t would be a huge index.
  if (GameObject* removed = p.removed >= 0 ? scene::At(stops, static_cast<size_t>(p.removed)) : nullptr) {
    if (p.destroy)
      engine::Destroy(removed);
    else
      removed->SetActive(false);
  }
  if (GameObject* placed = p.placed >= 0 ? scene::At(stops, static_cast<size_t>(p.placed)) : nullptr) {
    placed->transform().SetLocalPosition(Vector3(p.x, -5, p.z));
    placed->transform().SetLocalRotation(engine::Quaternion::Euler(0, p.turn, 0));
  }
  scene::SetFollowCameraEnabled(carcamer.get(), false);
}

engine::Routine GameWin::fadeIn() {
  co_await scene::FadeBack(tranparancy, tranparancy1, fadeImg);
  animation();
}

void GameWin::Lift(float dy) {
  Vector3 p = transform().localPosition();
  p.y += dy;
  transform().SetLocalPosition(p);
}

void GameWin::animation() {
  GameManager& g = GameManager::Instance();
  const int level = g.i_CurrentLevel;
  if (level < 1 || level > 10) return;
  Vector3 lifted = transform().position();
  lifted.y += 50;
  transform().SetLocalPosition(lifted);
  // In level 7 with count 1, stops[1] appears and unhide1 follows after 3 seconds; with count 2,
  // stops[3] appears and wait follows after 4.
  const StageAfterFade& next = kAfterFade[level][g.count == 1 ? 0 : 1];
  // The cast needs no sign test: only row 0 holds -1, and the level check above keeps it out.
  scene::SetActive(scene::At(stops, static_cast<size_t>(next.shown)), true);
  Invoke(next.secondStage ? "unhide1" : "wait", next.delay);
}

namespace {

// Takes the lifter's buttons off the screen as if they were let go. Each button drives every lifter of the
// game (level 5's forks and level 9's lifter share it), so every lifter it presses is released: a button held
// as it goes would never be released, and a lowering still due would mark the forks lowered after the
// hand-over has cleared them.
void PutAwayTheLifter(engine::GameObject* panel) {
  if (!panel) return;
  for (engine::SpriteButton* button : panel->GetComponentsInChildren<engine::SpriteButton>()) {
    for (const engine::EventBinding& call : button->onPress.bindings) {
      engine::GameObject* target = call.target.get();
      auto* lifter = target ? target->GetComponent<liftercontroller>() : nullptr;
      // A button may also be bound to objects that are not lifters; those calls are left alone.
      if (!lifter) continue;
      lifter->CancelInvoke("wait");
      lifter->up2();
    }
  }
  panel->SetActive(false);
}

}  // namespace

void GameWin::unhide1() {
  GameManager& g = GameManager::Instance();
  // The next fade to black starts from these values again.
  tranparancy = 0;
  tranparancy1 = 1;
  for (size_t k = 0; k < 3; ++k) scene::SetLocalScale(scene::At(controls, k), Vector3::one());
  scene::SetActive(map, true);
  scene::SetTimerAndPauseShown(true);
  const int level = g.i_CurrentLevel;
  // The lifter's load hands over up to three cargo states at once, and again while the forks are worked over
  // a cargo still aboard: the second stage of level 5 begins once, or the craft would drop another 20 each
  // time.
  if (level == 5 && g.count == 1) {
    g.count = 2;
    scene::SetActive(scene::At(camers, 0), false);
    scene::SetActive(scene::At(stops, 0), true);
    scene::SetActive(scene::At(stops, 2), false);
    scene::SetActive(scene::At(stops, 3), true);
    Lift(-20);
    scene::SetActive(scene::At(stops, 4), true);
    scene::SetActive(scene::At(stops, 5), true);
    Freeze(false);
    // The crate is aboard and the lifter's work is done: its buttons leave the screen and the ship's own
    // control set is back for the run down the lower river (pause and resume then treat it as the ship's).
    PutAwayTheLifter(liftcontrol.get());
    g.i = 1;
  } else if (level >= 6 && level <= 10) {
    // Level 8 reads index 2: stops[8] goes, stops[19] and stops[20] appear.
    const SecondStage& s = kSecondStage[static_cast<size_t>(level - 6)];
    // From now on the stage tables give their second entries, which for levels 6 to 10 lead to the
    // result, not to another stage.
    g.count = 2;
    if (level == 7) scene::SetActive(man, true);
    scene::SetActive(scene::At(stops, static_cast<size_t>(s.removed)), false);
    scene::SetFollowCameraEnabled(carcamer.get(), true);
    const Vector3 world = transform().position();
    // Replaces the height that animation raised by 50 and keeps x and z. The craft is released
    // only after this, so physics takes over at the new place.
    transform().SetLocalPosition(Vector3(world.x, -4.24f, world.z));
    scene::SetActive(scene::At(stops, static_cast<size_t>(s.shownA)), true);
    scene::SetActive(scene::At(stops, static_cast<size_t>(s.shownB)), true);
    Freeze(false);
  }
}

// Hands the screen to the lifter: the craft's controls and map go, and liftcontrol appears. The
// count picks the craft's place; 2, for example, sets it at (237.24, 2.42, 209.12) turned 180
// degrees. Any count outside 1 to 3 leaves it where it is.
void GameWin::hide1() {
  GameManager& g = GameManager::Instance();
  g.i = 2;
  for (size_t k = 0; k < 5; ++k) scene::SetLocalScale(scene::At(controls, k), Vector3::zero());
  switch (g.count) {
    case 1:
      Lift(-20);
      break;
    case 2:
      transform().SetLocalPosition(Vector3(237.24f, 2.42f, 209.12f));
      transform().SetLocalRotation(engine::Quaternion::Euler(0, 180, 0));
      break;
    case 3:
      transform().SetLocalPosition(Vector3(250, 0.513f, 323.25f));
      transform().SetLocalRotation(engine::Quaternion::Euler(0, 90, 0));
      break;
    default:
      break;
  }
  scene::SetActive(map, false);
  scene::SetActive(liftcontrol, true);
}

}  // namespace game

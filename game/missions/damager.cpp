/*
 * Turns contacts into spins, jumps and lost health, and ends the level when the health runs out.
 * The contact handlers change the health directly but leave the fire and the line tweens to Update
 * through the flags fir and jump. Both handlers test for an empty bar after dealing with the
 * contact, then hide the controls and schedule wait, which shows the dialog.
 */
#include "game/missions/damager.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/Tween.h"
#include "game/common/SceneSwitches.h"
#include "game/gameplay/GameController.h"
#include "game/missions/FailureSteps.h"
#include "game/state/GameManager.h"

namespace game {

namespace {

constexpr float kKnock = 0.25f;
constexpr float kJumpForce = 100000;
constexpr float kEndAfterCrash = 0.5f;
constexpr float kEndAfterBump = 3;
constexpr float kLinesBackAfter = 2;

// Where the jump's lines go in the levels that have them, and where they come back to.
constexpr float kLevel6LineDown = -7.56f, kLevel6Line1Down = -7.5f, kLevel10Line2Down = 4.5f;
// These heights lie below the ones above: line rises by 1.77, from -9.33 to -7.56, and later
// returns.
constexpr float kLevel6LineBack = -9.33f, kLevel6Line1Back = -9.26f, kLevel10Line2Back = 2.03f;

void MoveLineTo(engine::GameObject* obj, float y, float speed, float delay) {
  if (!obj) return;
  engine::TweenArgs args;
  args.y(y).speed(speed).ease(engine::Ease::Linear).local();
  if (delay > 0) args.delay(delay);
  engine::Tween::MoveTo(obj, args);
}

}  // namespace

void damager::Start() {
  barprogress = 1;
  time = 500;
}

void damager::Knock() {
  // Four knocks empty a full bar: 0.75, 0.5, 0.25, 0. Quarters are exact in floating point, so the
  // fourth reaches 0 and passes the test for an empty bar.
  barprogress -= kKnock;
  failure::SetClipWidth(bar.get(), barprogress);
}

void damager::SetSpin(const engine::Vector3& spin) {
  if (auto* body = gameObject().GetComponent<engine::Rigidbody>()) body->SetAngularVelocity(spin);
}

void damager::OnCollisionEnter(const engine::Collision& collision) {
  engine::GameObject* other = collision.gameObject();
  if (!other) return;
  if (other->CompareTag("force") || other->CompareTag("Head")) {
    Knock();
  } else if (other->CompareTag("down")) {
    SetSpin({2, 2, 0});
    Knock();
  }
  if (barprogress > 0) return;
  hidecontrols();
  GameManager::Instance().gameover = true;
  Invoke("wait", kEndAfterCrash);
}

void damager::OnTriggerEnter(engine::Collider& other) {
  const engine::GameObject& obj = other.gameObject();
  if (obj.CompareTag("jump")) {
    // Only noted here; the next Update starts the tweens.
    jump = true;
    if (auto* body = gameObject().GetComponent<engine::Rigidbody>())
      body->AddForce(transform().up() * kJumpForce);
    SetSpin({5, 5, 5});
  } else if (obj.CompareTag("up")) {
    SetSpin({1, 1, 1});
    Knock();
  }
  if (barprogress > 0) return;
  scene::SetActive(man, false);
  fir = true;
  hidecontrols();
  GameManager::Instance().gameover = true;
  // A bump leaves three seconds for the fire to be seen, against half a second after a collision.
  Invoke("wait", kEndAfterBump);
}

// Level 6 moves line and line1, level 10 moves line2 alone, and other levels move line alone.
void damager::TweenLines(float lineY, float line1Y, float line2Y, float speed, float delay) {
  const int level = GameManager::Instance().i_CurrentLevel;
  if (level == 6) MoveLineTo(line1.get(), line1Y, speed, delay);
  if (level == 10)
    MoveLineTo(line2.get(), line2Y, speed, delay);
  else
    MoveLineTo(line.get(), lineY, speed, delay);
}

void damager::Update() {
  if (fir) {
    scene::SetActive(fire, true);
    fir = false;
  }
  if (!jump) return;
  TweenLines(kLevel6LineDown, kLevel6Line1Down, kLevel10Line2Down, 5, 0.1f);
  Invoke("wait1", kLinesBackAfter);
  // Cleared at once so that one jump starts the tweens and schedules the return a single time.
  jump = false;
}

void damager::wait1() {
  // The way back runs at half the speed and without a delay.
  TweenLines(kLevel6LineBack, kLevel6Line1Back, kLevel10Line2Back, 2.5f, 0);
}

void damager::hidecontrols() {
  scene::SetActive(bar1, false);
  scene::SetTimerAndPauseShown(false);
  failure::HideControls(controls, 0, 3);
}

void damager::wait() {
  if (!failure::MayEnd()) return;
  // PlayerHealth ends the level only while popcheck is 0, so this keeps it from ending the level a
  // second time.
  GameManager::Instance().popcheck = 1;
  if (GameController* controller = GameController::OfGamePlay()) controller->ShowGameOverDialog();
}

}  // namespace game

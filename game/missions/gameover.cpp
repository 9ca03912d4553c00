/*
 * Applies the crash, road and end-of-level rules to the craft through state shared in
 * `GameManager`. A crash goes to `Hit`, which shrinks the bar and blocks further hits; the life
 * itself goes later in `enterwait`, except the last, which drops to 0 at once. `Update` turns that
 * 0 into a delayed `wait`, and a road trigger schedules the same `wait` directly.
 */
#include "game/missions/gameover.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/vehicles/FollowCamera.h"
#include "game/common/SceneSwitches.h"
#include "game/gameplay/GameController.h"
#include "game/missions/FailureSteps.h"
#include "game/state/GameManager.h"

namespace game {

namespace {
// A third of the bar for each life.
constexpr float kLifeWidth = 0.333f;
constexpr float kGrace = 4;
constexpr float kEndAfterLastLife = 0.75f;
constexpr float kEndAfterRoad = 3;
constexpr float kRoadExtraSeconds = 5;
}  // namespace

void gameover::Update() {
  GameManager& g = GameManager::Instance();
  if (g.lives != 0) return;
  Invoke("wait", kEndAfterLastLife);
  // The -1 marks the end as scheduled; left at 0, every further frame would queue another `wait`.
  g.lives = -1;
}

void gameover::OnCollisionEnter(const engine::Collision& collision) {
  engine::GameObject* other = collision.gameObject();
  if (!other) return;
  GameManager& g = GameManager::Instance();
  scene::SetActive(particels, other->name() != "Terrain");
  if (other->CompareTag("Hadler") && g.popcheck == 0) Hit();
  if (other->CompareTag("terrain") && g.popcheck == 0) Hit();
  // "Projectile" counts whatever `popcheck` holds, while "Projectile1" needs it at 0.
  if (other->CompareTag("Projectile") || (other->CompareTag("Projectile1") && g.popcheck == 0)) {
    g.falling = true;
    if (failure::MayEnd()) {
      g.popcheck = 1;
      g.gameover = true;
      failure::StopTicking(timer.get());
      if (GameController* controller = GameController::OfGamePlay()) controller->ShowGameOverDialog();
    }
  }
  if (gameObject().CompareTag("Head") && g.popcheck == 0) {
    g.falling = true;
    if (failure::MayEnd()) {
      scene::SetButtonEnabled("PauseBtn", false);
      failure::Lose();
    }
  }
}

void gameover::Hit() {
  GameManager& g = GameManager::Instance();
  if (g.collision) return;
  if (g.lives == 3 || g.lives == 2) {
    ShrinkBar(kLifeWidth);
    // The flag holds off further hits until `enterwait` clears it and takes the life, so the count
    // lags behind the bar.
    g.collision = true;
    Invoke("enterwait", kGrace);
  } else if (g.lives == 1) {
    ShrinkBar(kLifeWidth);
    // No `enterwait` follows the last life, so the block on further hits isn't lifted from here.
    g.collision = true;
    g.lives = 0;
  }
}

// Three hits take a full width of 1 to 0.667, 0.334 and 0.001. A negative width leaves the bar
// alone.
void gameover::ShrinkBar(float by) {
  engine::GameObject* bar = scene::At(lives, 0);
  const float width = failure::ClipWidth(bar);
  if (width >= 0) failure::SetClipWidth(bar, width - by);
}

void gameover::enterwait() {
  GameManager& g = GameManager::Instance();
  g.collision = false;
  g.lives -= 1;
}

void gameover::OnTriggerEnter(engine::Collider& other) {
  GameManager& g = GameManager::Instance();
  if (!other.gameObject().CompareTag("road") || g.popcheck != 0) return;
  // Set at once, so that another road trigger or a crash during the three-second delay is ignored.
  g.popcheck = 1;
  g.gameover = true;
  g.falling = true;
  if (auto* follow = cam1 ? cam1->GetComponent<engine::FollowCamera>() : nullptr) follow->SetEnabled(false);
  scene::SetActive(cambtn, false);
  scene::SetActive(refres, false);
  scene::SetActive(scene::At(lives, 0), false);
  failure::HideControls(controls, 0, 2);
  scene::SetTimerAndPauseShown(false);
  failure::StopTicking(timer.get());
  g.timer += kRoadExtraSeconds;
  Invoke("wait", kEndAfterRoad);
}

void gameover::wait() {
  GameManager& g = GameManager::Instance();
  g.gameover = true;
  // Both delayed ends arrive here. After a road fall some of this hiding is already done, but
  // after the last life none of it is.
  failure::StopTicking(timer.get());
  scene::SetActive(scene::At(lives, 1), false);
  failure::HideControls(controls, 0, g.i == 1 ? 3 : 2);
  scene::SetTimerAndPauseShown(false);
  if (!failure::MayEnd()) return;
  g.popcheck = 1;
  g.gameover = true;
  if (GameController::instance) GameController::instance->ShowGameOverDialog();
}

void gameover::fire() {
  if (GameController* controller = GameController::OfGamePlay()) controller->ShowGameOverDialog();
}

}  // namespace game

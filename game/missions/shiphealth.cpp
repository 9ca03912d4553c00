/*
 * Hits and sinking are separate chains: `damagehealth` only lowers the bar, while `ist` and
 * `second` arm the delayed `wait` and `wait1`. Both of those end in `AfterSinking`, which decides
 * the win. Winning and losing meet in the GameManager flags, where a recorded win blocks
 * `gameover`.
 */
#include "game/missions/shiphealth.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "game/common/SceneSwitches.h"
#include "game/gameplay/GameController.h"
#include "game/gameplay/controlshide.h"
#include "game/missions/CannonTables.h"
#include "game/state/GameManager.h"

namespace game {

using engine::GameObject;

namespace {

constexpr float kHitDamage = 0.4f;
constexpr float kSinkingDelay = 0.75f;
constexpr int kTargets = 2;

bool BattleLevel() {
  return ShellRuleFor(GameManager::Instance().i_CurrentLevel).battle;
}

void DestroyEntry(const std::vector<engine::Ref<GameObject>>& list, size_t index) {
  if (GameObject* obj = scene::At(list, index)) engine::Destroy(obj);
}

}  // namespace

void shiphealth::Start() {
  check = false;
}

float shiphealth::health() const {
  return bar ? bar->fillAmount() : 1;
}

void shiphealth::damagehealth() {
  engine::Image* image = bar.get();
  if (!image || image->fillAmount() <= 0) return;
  // Three hits empty a full bar: 1, 0.6, 0.2, then 0, where the clamp stops it from reaching -0.2.
  image->SetFillAmount(std::max(0.0f, image->fillAmount() - kHitDamage));
}

void shiphealth::damagehealth1() {
  damagehealth();
}

void shiphealth::ok() {
  scene::SetActive(scene::At(fires, 0), true);
}

void shiphealth::ok1() {
  scene::SetActive(scene::At(fires, 1), true);
}

void shiphealth::ist() {
  // The call is made by name, so renaming `wait` means changing this string too.
  Invoke("wait", kSinkingDelay);
}

void shiphealth::second() {
  Invoke("wait1", kSinkingDelay);
}

void shiphealth::wait() {
  if (BattleLevel()) {
    scene::SetActive(one, false);
    scene::SetActive(scene::At(fires, 0), true);
    DestroyEntry(arr, 0);
  }
  // Runs on every level; only the scene changes above are limited to battle levels.
  AfterSinking();
}

void shiphealth::wait1() {
  if (BattleLevel()) {
    scene::SetActive(two, false);
    DestroyEntry(arr, 1);
  }
  AfterSinking();
}

void shiphealth::AfterSinking() {
  GameManager& g = GameManager::Instance();
  // `enemy` is only read here, so the sinking must be counted before this delayed call arrives.
  if (g.enemy != kTargets) return;
  scene::SetActive(enemybar, false);
  g.gamewin = true;
  GameObject* gameplay = GameObject::Find("GamePlay");
  controlshide* panels = gameplay ? gameplay->GetComponent<controlshide>() : nullptr;
  if (!panels) return;
  panels->shipcontrols();
  panels->wait();
}

void shiphealth::gameover() {
  GameManager& g = GameManager::Instance();
  // Once the level is won, or while `pause` or `time` is set, the loss is ignored.
  if (g.gamewin || g.pause || g.time) return;
  g.popcheck = 1;
  g.gameover = true;
  scene::SetActive(playerbar, false);
  scene::SetRendererEnabled("PauseBtn", false);
  scene::SetButtonEnabled("PauseBtn", false);
  scene::SetRendererEnabled("TimerBg", false);
  scene::SetRendererEnabled("TimerText", false);
  // Control set 1 has its four controls shrunk to zero scale; any other set hides `toop` instead.
  if (g.i == 1) {
    for (size_t k = 0; k < 4; ++k) scene::SetLocalScale(scene::At(controls, k), engine::Vector3::zero());
  } else {
    scene::SetActive(toop, false);
  }
  if (GameController* controller = GameController::OfGamePlay()) controller->ShowGameOverDialog();
}

}  // namespace game

/*
 * Turns rams into damage on each enemy's bar and tracks which enemies are finished. A contact goes
 * through `Ram`, which finds the level's row for that enemy, lowers the fill and may raise a
 * burning flag for `Update` to consume, then through `Finish`, which compares the shared count in
 * `GameManager` with the level's need. Enemy numbers start at 1, while the flag arrays and name
 * tables start at 0.
 */
#include "game/missions/enemyhealth.h"

#include <string_view>

#include "engine/physics/Collider.h"
#include "engine/ui/Image.h"
#include "engine/vehicles/CarController.h"
#include "game/common/SceneSwitches.h"
#include "game/missions/EnemyTables.h"
#include "game/motion/moveup.h"
#include "game/state/GameManager.h"

namespace game {

namespace {

constexpr std::array<std::string_view, kEnemiesPerLevel> kTags = {"enemy1", "enemy2", "enemy3", "enemy4",
                                                                  "enemy5"};
// Passed to `Invoke` by name, so the strings must match the methods in enemy order: entry 2,
// "wait2", removes enemy 3.
constexpr std::array<const char*, kEnemiesPerLevel> kRemoval = {"wait", "wait1", "wait2", "wait3", "wait4"};
constexpr float kRemoveAfter = 3;

// Gives the enemy's number, or 0 for any other object: "enemy3" matches at k = 2 and returns 3.
int EnemyTagged(const engine::GameObject& obj) {
  for (size_t k = 0; k < kTags.size(); ++k)
    if (obj.CompareTag(kTags[k])) return static_cast<int>(k) + 1;
  return 0;
}

int Level() {
  return GameManager::Instance().i_CurrentLevel;
}

}  // namespace

std::array<bool*, 5> enemyhealth::Burning() {
  return {&ok, &ok1, &ok2, &ok3, &ok4};
}

std::array<bool*, 5> enemyhealth::Destroyed() {
  return {&check, &check1, &check2, &check3, &check4};
}

void enemyhealth::Start() {
  for (bool* flag : Burning()) *flag = false;
  for (bool* flag : Destroyed()) *flag = false;
}

void enemyhealth::Update() {
  const auto burning = Burning();
  for (int k = 1; k <= kEnemiesPerLevel; ++k) {
    const EnemySlot& row = EnemyOf(Level(), k);
    if (!*burning[k - 1] || row.slot < 0) continue;
    scene::SetActive(scene::At(fire, static_cast<size_t>(row.slot)), true);
    *burning[k - 1] = false;
  }
}

void enemyhealth::OnTriggerEnter(engine::Collider& other) {
  if (const int k = EnemyTagged(other.gameObject())) Ram(k);
  Finish();
}

void enemyhealth::Ram(int enemy) {
  auto* car = player ? player->GetComponent<engine::CarController>() : nullptr;
  if (!car) return;
  carspeed = car->speed();
  const EnemySlot& row = EnemyOf(Level(), enemy);
  if (row.slot < 0) return;
  const auto s = static_cast<size_t>(row.slot);
  engine::Image* bar = s < barfilling.size() ? barfilling[s].get() : nullptr;
  if (!bar) return;
  bar->SetFillAmount(bar->fillAmount() - (carspeed > kFastRam ? row.fast : row.slow));
  const float f = bar->fillAmount();
  if (f < row.burnBelow) *Burning()[enemy - 1] = true;
  if (f > 0) return;
  // Level 1 counts and removes nothing: an emptied bar brings the win point down directly.
  if (Level() == 1) {
    if (auto* point = winpoint ? winpoint->GetComponent<moveup>() : nullptr) point->Down();
    return;
  }
  bool& destroyed = *Destroyed()[enemy - 1];
  // A wreck can be rammed again before its car goes; the flag keeps it from being counted twice.
  if (destroyed) return;
  // Cars sit one entry below their bars: slot 5 has its car at entry 4, and slot 0 has none.
  scene::SetKinematic(s >= 1 ? scene::At(cars, s - 1) : nullptr, true);
  destroyed = true;
  GameManager::Instance().enemy += 1;
  Invoke(kRemoval[enemy - 1], kRemoveAfter);
}

// Runs after every trigger contact, whatever its tag; a need of 0 means the count doesn't decide
// this level.
void enemyhealth::Finish() {
  const int needed = EnemiesForFinish(Level());
  if (needed == 0 || GameManager::Instance().enemy != needed) return;
  if (auto* point = winpoint ? winpoint->GetComponent<moveup>() : nullptr) point->Down();
}

void enemyhealth::Remove(int enemy) {
  const EnemySlot& row = EnemyOf(Level(), enemy);
  if (row.slot < 1) return;
  scene::SetActive(scene::At(cars, static_cast<size_t>(row.slot) - 1), false);
}

void enemyhealth::wait() {
  Remove(1);
}
void enemyhealth::wait1() {
  Remove(2);
}
void enemyhealth::wait2() {
  Remove(3);
}
void enemyhealth::wait3() {
  Remove(4);
}
void enemyhealth::wait4() {
  Remove(5);
}

}  // namespace game

/*
 * Holds one shared state object, built on the first Instance call and owned by g_owned, while the
 * static instance pointer only refers to it. Discard drops both, so the next Instance call starts
 * again from the defaults.
 */
#include "game/state/GameManager.h"

#include <memory>

#include "engine/core/Singletons.h"

namespace game {

namespace {
std::unique_ptr<GameManager> g_owned;
}

GameManager& GameManager::Instance() {
  if (!instance) {
    g_owned = std::make_unique<GameManager>();
    instance = g_owned.get();
    // Registered each time an object is made, so a reset also covers one created after an earlier
    // Discard.
    engine::Singletons::OnReset(&GameManager::Discard);
  }
  return *instance;
}

void GameManager::Discard() {
  instance = nullptr;
  g_owned.reset();
}

engine::Ref<engine::GameObject>& GameManager::LevelRoot(int n) {
  engine::Ref<engine::GameObject>* roots[] = {
      &go_Level1, &go_Level2,  &go_Level3,  &go_Level4,  &go_Level5,  &go_Level6,  &go_Level7, &go_Level8,
      &go_Level9, &go_Level10, &go_Level11, &go_Level12, &go_Level13, &go_Level14, &go_Level15};
  static engine::Ref<engine::GameObject> none;
  // Callers get a mutable reference and may have assigned to it, so the shared slot is emptied on
  // each call.
  none = nullptr;
  // Levels count from 1: 15 picks roots[14], while 0 and 16 give the empty slot.
  return n >= 1 && n <= 15 ? *roots[n - 1] : none;
}

engine::Ref<engine::GameObject>& GameManager::LevelCamera(int n) {
  engine::Ref<engine::GameObject>* cams[] = {&go_Level1Camera, &go_Level2Camera, &go_Level3Camera,
                                             &go_Level4Camera, &go_Level5Camera, &go_Level6Camera,
                                             &go_Level7Camera};
  static engine::Ref<engine::GameObject> none;
  none = nullptr;
  return n >= 1 && n <= 7 ? *cams[n - 1] : none;
}

// Leaves the level, game mode, gamewin, gameover and pause as they were.
void GameManager::ResetLevelState() {
  timeover = collision = shootcheck = up = down = blink = falling = b_IsDialogOpened = b_IsGameOver = false;
  firsttimetag = b_IsTimeEnable = true;
  shoot = 15;
  enemy = rings_collected = popcheck = cars = check1 = 0;
  count = i = indicate = 1;
  lives = 3;
  barfilling = 1;
}

}  // namespace game

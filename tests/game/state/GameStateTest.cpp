/*
 * Checks the state that outlives a single scene: the GameManager singleton, the flags and locks
 * kept in PlayerPrefs, and an object that DontDestroy carries through a scene change. Tests that
 * need an engine build their own TestWorld, then call the class directly or spawn it and step a
 * frame so that it can start. A lock is stored as 1 for locked and 0 for open, and an absent key
 * reads as open, so the order of first run, unlocking and reopening matters.
 */
#include <gtest/gtest.h>

#include "engine/platform/PlayerPrefs.h"
#include "engine/testing/TestWorld.h"
#include "game/register.h"
#include "game/state/AppConstants.h"
#include "game/state/DontDestroy.h"
#include "game/state/GameManager.h"
#include "game/state/LockInApps.h"
#include "game/state/PlayerPrefsX.h"
#include "game/state/prefs1.h"

namespace game {
namespace {

using engine::PlayerPrefs;
using engine::TestWorld;

TEST(GameManager, FirstReadInAFreshProcessGivesTheDefaults) {
  TestWorld world(Register);
  GameManager& g = GameManager::Instance();
  EXPECT_EQ(&g, GameManager::instance);
  EXPECT_EQ(g.i_CurrentLevel, 1);
  EXPECT_EQ(g.i_GameMode, 1);
  EXPECT_EQ(g.timer, 30);
  EXPECT_EQ(g.lives, 3);
  EXPECT_EQ(g.shoot, 15);
  EXPECT_EQ(g.barfilling, 1);
  EXPECT_EQ(g.i, 1);
  EXPECT_EQ(g.count, 1);
  EXPECT_EQ(g.indicate, 1);
  EXPECT_EQ(g.current_Color, 1);
  EXPECT_TRUE(g.firsttimetag);
  EXPECT_TRUE(g.showtag);
  for (bool flag : {g.b_IsTimeEnable, g.b_IsGameOver, g.blink, g.gamewin, g.gameover, g.timeover, g.time,
                    g.pause, g.b_IsDialogOpened, g.shootcheck, g.up, g.down, g.falling, g.collision,
                    g.FadeProcess, g.water, g.playername})
    EXPECT_FALSE(flag);
  for (int counter : {g.cars, g.check1, g.popcheck, g.enemy, g.rings_collected}) EXPECT_EQ(counter, 0);
  EXPECT_EQ(g.f_Munites, 0);
  EXPECT_EQ(g.f_Seconds, 0);
  EXPECT_FALSE(g.go_Level1);
  EXPECT_FALSE(g.go_KivoCamera);
}

TEST(GameManager, KeepsItsValuesAcrossSceneSwitches) {
  TestWorld world(Register);
  GameManager::Instance().i_CurrentLevel = 7;
  world.engine().RunScene(world.engine().NewScene("Gameplay", 2));
  world.Step();
  EXPECT_EQ(GameManager::Instance().i_CurrentLevel, 7);
}

TEST(GameManager, LevelStartResetLeavesOutcomeFlagsAndTimerAlone) {
  TestWorld world(Register);
  GameManager& g = GameManager::Instance();
  // These values all differ from the defaults, so a field that ResetLevelState touches can be told
  // from one it leaves alone.
  g.gamewin = g.gameover = g.pause = g.time = true;
  g.timeover = g.blink = true;
  g.lives = 0;
  g.shoot = 2;
  g.check1 = 2;
  g.i = 3;
  g.cars = 1;
  g.timer = 5;
  g.ResetLevelState();
  EXPECT_TRUE(g.gamewin && g.gameover && g.pause && g.time);
  EXPECT_FALSE(g.timeover || g.blink);
  EXPECT_TRUE(g.b_IsTimeEnable);
  EXPECT_EQ(g.lives, 3);
  EXPECT_EQ(g.shoot, 15);
  EXPECT_EQ(g.check1, 0);
  EXPECT_EQ(g.i, 1);
  EXPECT_EQ(g.cars, 0);
  // The clock keeps its 5 instead of going back to 30, so whoever starts a level has to set the
  // timer separately.
  EXPECT_EQ(g.timer, 5);
}

TEST(GameManager, LevelAccessorsMapToTheNamedFields) {
  TestWorld world(Register);
  GameManager& g = GameManager::Instance();
  engine::GameObject* root = world.Create("Level9");
  g.LevelRoot(9) = root;
  EXPECT_EQ(g.go_Level9.get(), root);
  EXPECT_FALSE(g.LevelRoot(0));
  EXPECT_FALSE(g.LevelRoot(16));
  g.LevelRoot(16) = root;  // writes to the shared empty slot, never to a level
  // Numbers outside the range share one slot, so the object written through 16 must be gone again
  // when 17 is asked for; otherwise root would come back here for a level that does not exist.
  EXPECT_FALSE(g.LevelRoot(17));
  EXPECT_FALSE(g.LevelCamera(8));
}

struct BoolCase {
  const char* what;
  std::optional<int> stored;
  bool plain;
  bool withDefaultTrue;
};

TEST(PlayerPrefsX, OnlyOneReadsTrueAndAbsentTakesTheDefault) {
  const BoolCase cases[] = {
      {"absent", std::nullopt, false, true},
      {"one", 1, true, true},
      {"zero", 0, false, false},
      {"seven", 7, false, false},
      {"minus one", -1, false, false},
  };
  for (const auto& c : cases) {
    TestWorld world(Register);
    if (c.stored) PlayerPrefs::SetInt("LEVEL_5_LOCKED", *c.stored);
    EXPECT_EQ(PlayerPrefsX::GetBool("LEVEL_5_LOCKED"), c.plain) << c.what;
    // The default counts only for an absent key. A stored 7 is not 1, so it reads false even with
    // true as the default.
    EXPECT_EQ(PlayerPrefsX::GetBool("LEVEL_5_LOCKED", true), c.withDefaultTrue) << c.what;
  }
}

TEST(PlayerPrefsX, SetBoolStoresOneAndZero) {
  TestWorld world(Register);
  PlayerPrefsX::SetBool("flag", true);
  // The fallback -5 is neither 1 nor 0, so a key that was never written fails the check.
  EXPECT_EQ(PlayerPrefs::GetInt("flag", -5), 1);
  PlayerPrefsX::SetBool("flag", false);
  EXPECT_EQ(PlayerPrefs::GetInt("flag", -5), 0);
}

TEST(LockInApps, FirstRunLocksLevelsTwoToFifteenAndASecondRunChangesNothing) {
  TestWorld world(Register);
  for (int level = 1; level <= 15; ++level)
    EXPECT_FALSE(PlayerPrefsX::GetBool(AppConstants::LevelLockKey(level))) << "open before the first run";
  world.Spawn<LockInApps>("locks");
  world.Step();
  EXPECT_TRUE(PlayerPrefsX::GetBool("first_time_lock_items"));
  EXPECT_FALSE(PlayerPrefsX::GetBool("LEVEL_1_LOCKED"));
  for (int level = 2; level <= 15; ++level)
    EXPECT_TRUE(PlayerPrefsX::GetBool(AppConstants::LevelLockKey(level)));

  PlayerPrefsX::SetBool("LEVEL_2_LOCKED", false);  // the player wins level 1
  world.ReopenPrefs();                             // the next launch
  world.Spawn<LockInApps>("locks again");
  world.Step();
  // The second run finds first_time_lock_items set and leaves the locks alone. Had the flag been
  // lost on reopening, level 2 would be locked again here.
  EXPECT_FALSE(PlayerPrefsX::GetBool("LEVEL_2_LOCKED"));
  EXPECT_TRUE(PlayerPrefsX::GetBool("LEVEL_3_LOCKED"));
}

// A renamed key would read as absent, and GetBool then answers false, so a locked level in an
// existing save would open.
TEST(AppConstants, KeyNamesMatchTheSavedDataFormat) {
  EXPECT_EQ(AppConstants::CHECK_LEVEL_1_LOCKED, "LEVEL_1_LOCKED");
  EXPECT_EQ(AppConstants::CHECK_LEVEL_15_LOCKED, "LEVEL_15_LOCKED");
  EXPECT_EQ(AppConstants::IS_FIRST_TIME, "first_time_lock_items");
  EXPECT_EQ(AppConstants::LevelLockKey(16), "LEVEL_16_LOCKED");
}

TEST(prefs1, JetSkiAndWorldLocks) {
  TestWorld world(Register);
  auto* p = world.Spawn<prefs1>("prefs");
  EXPECT_FALSE(p->check_jetski_locked(1));
  EXPECT_FALSE(p->check_world2());
  p->setFIRST();
  EXPECT_FALSE(p->check_jetski_locked(1));
  for (int craft = 2; craft <= 5; ++craft) EXPECT_TRUE(p->check_jetski_locked(craft)) << craft;
  EXPECT_TRUE(p->check_world2());
  p->unlock_jetski(3);
  p->unlock_WORLD2();
  EXPECT_FALSE(p->check_jetski_locked(3));
  // Unlocking stores a 0 rather than leaving the key out; the fallback -1 tells the two apart.
  EXPECT_EQ(PlayerPrefs::GetInt("JETSKI3", -1), 0);
  EXPECT_EQ(PlayerPrefs::GetInt("WORLD22", -1), 0);
}

TEST(prefs1, CraftNumbersOutsideOneToFiveAreRefusedNotReadPastTheTable) {
  TestWorld world(Register);
  auto* p = world.Spawn<prefs1>("prefs");
  p->setFIRST();
  // A refused number also reads as not locked, so false from check_jetski_locked does not prove
  // that the craft exists.
  EXPECT_FALSE(p->check_jetski_locked(0));
  EXPECT_FALSE(p->check_jetski_locked(6));
  p->unlock_jetski(6);
  EXPECT_TRUE(world.Logged("jet ski 6 does not exist"));
}

TEST(prefs1, OperationsAreBoundByName) {
  TestWorld world(Register);
  auto* p = world.Spawn<prefs1>("prefs");
  engine::SendMessage(&p->gameObject(), "setFIRST");
  engine::SendMessage(&p->gameObject(), "unlock_jetski", 2);
  EXPECT_EQ(PlayerPrefs::GetInt("JETSKI2", -1), 0);
  // JETSKI4 at 1 shows that the first message arrived, JETSKI2 at 0 that the second did too, with
  // its argument, after craft 2 had been locked.
  EXPECT_EQ(PlayerPrefs::GetInt("JETSKI4", -1), 1);
}

}  // namespace
}  // namespace game

namespace game {
namespace {

TEST(DontDestroy, ItsObjectSurvivesTheNextSceneFromItsStartOn) {
  engine::TestWorld world(Register);
  engine::GameObject* holder = world.Create("BgSound");
  engine::GameObject* child = world.Create("source", holder);
  world.Add<DontDestroy>(holder);
  // These references turn false once their object is destroyed, so they can be tested after the
  // switch. Only the holder carries DontDestroy; the child survives with its parent.
  engine::Ref<engine::GameObject> kept(holder), keptChild(child);
  world.Step();  // Start runs in the first frame
  world.engine().RunScene(world.engine().NewScene("MainMenu", 3));
  EXPECT_TRUE(kept);
  EXPECT_TRUE(keptChild);
  EXPECT_EQ(engine::GameObject::Find("source"), child);
}

}  // namespace
}  // namespace game

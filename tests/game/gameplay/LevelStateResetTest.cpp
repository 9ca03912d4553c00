/*
 * Fills the GameManager with leftover values, starts level 1 and checks that each of them is back
 * at its starting value.
 */
#include "GameplayFixture.h"

namespace game::test {
namespace {

// Whatever the last level left behind, the gameplay scene starts every per-level value afresh.
TEST_F(Gameplay, StartingALevelPutsBackEveryPerLevelValue) {
  GameManager& g = state();
  g.timeover = g.collision = g.shootcheck = g.up = g.down = g.blink = g.falling = true;
  g.b_IsDialogOpened = g.b_IsGameOver = true;
  g.firsttimetag = g.b_IsTimeEnable = false;
  // Each leftover differs from its starting value, 2 against 15 here, so a field that is not reset
  // fails.
  g.shoot = 2;
  g.enemy = g.rings_collected = g.popcheck = g.cars = g.check1 = 4;
  g.count = g.i = g.indicate = 5;
  g.lives = 0;
  g.barfilling = 0.25f;
  Start(1);
  EXPECT_FALSE(g.timeover || g.collision || g.shootcheck || g.up || g.down || g.blink || g.falling);
  EXPECT_FALSE(g.b_IsDialogOpened || g.b_IsGameOver);
  EXPECT_TRUE(g.firsttimetag && g.b_IsTimeEnable);
  EXPECT_EQ(g.shoot, 15);
  // One leftover 4 is enough to make the sum nonzero.
  EXPECT_EQ(g.enemy + g.rings_collected + g.popcheck + g.cars + g.check1, 0);
  EXPECT_EQ(g.count, 1);
  EXPECT_EQ(g.i, 1);
  EXPECT_EQ(g.indicate, 1);
  EXPECT_EQ(g.lives, 3);
  EXPECT_EQ(g.barfilling, 1);
}

}  // namespace
}  // namespace game::test

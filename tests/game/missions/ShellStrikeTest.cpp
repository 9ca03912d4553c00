#include "../combat/CombatFixture.h"

#include "game/gameplay/controlshide.h"

namespace game::test {
namespace {

class ShellStrike : public Combat {};

// What shells do by level and by what they hit; each case fires `hits` shells one after another.
struct StrikeCase {
  const char* name;
  int level;
  const char* at;  // id of the object struck
  int hits;
  bool shellEnds;     // the shell is gone after its strike
  float bar1, bar2;   // the two targets' health afterwards
  int enemy;          // targets counted as sunk
  float bonus;        // seconds added to the countdown
  bool won;           // GameManager.gamewin right after the strikes
  float upward;       // vertical speed given to the struck target (0: not thrown)
  bool fire1, fire2;  // fire effects shown
};

constexpr float kM = 500;  // the targets' mass
constexpr float kStep = Combat::kFixedStep;

const StrikeCase kStrikeCases[] = {
    {"Level2FirstStrikeWins", 2, "ship1", 1, true, 1, 1, 0, 5, true, 200000 / kM* kStep, false, false},
    {"Level2SecondTargetOnlyEndsTheShell", 2, "ship2", 1, true, 1, 1, 0, 0, false, 0, false, false},
    {"Level7OneHitLeavesSixTenths", 7, "ship1", 1, true, 0.6f, 1, 0, 0, false, 0, true, false},
    {"Level7TwoHitsLeaveTwoTenths", 7, "ship1", 2, true, 0.2f, 1, 0, 0, false, 0, true, false},
    {"Level7ThirdHitSinks", 7, "ship1", 3, true, 0, 1, 1, 0, false, 100000 / kM* kStep, true, false},
    {"Level7SecondShipAddsTimeAtEveryHit", 7, "ship2", 2, true, 1, 0.2f, 0, 10, false, 0, false, true},
    {"Level7SecondShipSinks", 7, "ship2", 3, true, 1, 0, 1, 15, false, 100000 / kM* kStep, false, true},
    {"Level10SecondShipSinksHarder", 10, "ship2", 3, true, 1, 0, 1, 15, false, 150000 / kM* kStep, false,
     true},
    {"Level10FirstShip", 10, "ship1", 3, true, 0, 1, 1, 0, false, 100000 / kM* kStep, true, false},
    {"OtherLevelsOnlyEndTheShell", 5, "ship1", 1, true, 1, 1, 0, 0, false, 0, false, false},
    {"WaterEndsTheShell", 7, "sea", 1, true, 1, 1, 0, 0, false, 0, false, false},
    {"RoadEndsTheShell", 7, "road", 1, true, 1, 1, 0, 0, false, 0, false, false},
    {"AnUntaggedBodyLeavesTheShellFlying", 7, "rock", 1, false, 1, 1, 0, 0, false, 0, false, false},
};

void PrintTo(const StrikeCase& c, std::ostream* os) {
  *os << c.name;
}

class ShellStrikeByLevel : public ShellStrike, public ::testing::WithParamInterface<StrikeCase> {};

TEST_P(ShellStrikeByLevel, DoesWhatTheLevelSays) {
  const StrikeCase& c = GetParam();
  Start(c.level);
  const float timer = state().timer;
  for (int i = 0; i < c.hits; ++i) EXPECT_EQ(Strike(c.at), c.shellEnds) << "shell " << i + 1;
  world.Step(3, kDt);  // the throw acts in the next physics step
  EXPECT_NEAR(Bar("bar1"), c.bar1, 1e-4f);
  EXPECT_NEAR(Bar("bar2"), c.bar2, 1e-4f);
  EXPECT_EQ(state().enemy, c.enemy);
  EXPECT_NEAR(state().timer - timer, c.bonus, 0.2f);  // the countdown may run meanwhile
  EXPECT_EQ(state().gamewin, c.won);
  EXPECT_EQ(ById("fire1")->activeSelf(), c.fire1);
  EXPECT_EQ(ById("fire2")->activeSelf(), c.fire2);
  if (std::string_view(c.at).starts_with("ship")) {
    EXPECT_NEAR(Body(c.at).velocity().y, c.upward, 0.3f);  // the shells also push a little
    // A thrown target loses its collider (later shells pass it), and gets an explosion.
    EXPECT_EQ(ColliderOn(c.at), c.upward == 0);
    EXPECT_EQ(CountNamed("Explosion"), c.upward == 0 ? 0 : 1);
  }
}

INSTANTIATE_TEST_SUITE_P(Combat, ShellStrikeByLevel, ::testing::ValuesIn(kStrikeCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ShellStrike, Level2HandsOverToTheSecondCraft) {
  Start(2);
  ASSERT_TRUE(Strike("ship1"));
  controlshide& panels = *ById("gameplay")->GetComponent<controlshide>();
  EXPECT_TRUE(panels.fir);
  EXPECT_FALSE(ById("c4")->activeSelf());  // the cannon controls went, in cannon mode
  world.Step(2, kDt);
  EXPECT_TRUE(ById("shipFire")->activeSelf());
  EXPECT_TRUE(panels.IsInvoking("fad"));
  EXPECT_FALSE(GameController::instance->win);  // the win comes at goal "2", after the drive
}

TEST_F(ShellStrike, BothShipsSunkWinTheLevelOnlyAfterTheSecondSinkingStep) {
  Start(7);
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(Strike("ship1"));
  world.StepSeconds(0.8, kDt);
  // The first sinking only changes the scene.
  EXPECT_FALSE(ById("bar1")->activeSelf());
  EXPECT_EQ(ById("marker1"), nullptr);
  EXPECT_FALSE(state().gamewin);
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(Strike("ship2"));
  EXPECT_EQ(state().enemy, 2);
  EXPECT_FALSE(state().gamewin);
  world.StepSeconds(0.5, kDt);
  EXPECT_FALSE(state().gamewin);
  world.StepSeconds(0.3, kDt);
  EXPECT_TRUE(state().gamewin);
  EXPECT_TRUE(GameController::instance->win);
  EXPECT_FALSE(ById("enemyBars")->activeSelf());
  EXPECT_EQ(ById("marker2"), nullptr);
  EXPECT_EQ(ById("c0")->transform().localScale(), Vector3::zero());
}

TEST_F(ShellStrike, ASunkShipLetsLaterShellsThrough) {
  Start(7);
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(Strike("ship1"));
  world.Step(3, kDt);
  Body("ship1").SetVelocity(Vector3::zero());
  Strike("ship1");
  EXPECT_EQ(state().enemy, 1);
}

// Once the level is decided a late shell changes nothing.
TEST_F(ShellStrike, AStrikeAfterTheLevelIsWonOrLostChangesNothing) {
  for (int decided = 0; decided < 3; ++decided) {
    SCOPED_TRACE(decided);
    Start(7);
    if (decided == 0) state().gamewin = true;
    if (decided == 1) state().popcheck = 1;
    if (decided == 2) state().gameover = true;
    const float timer = state().timer;
    EXPECT_TRUE(Strike("ship1"));
    EXPECT_TRUE(Strike("ship2"));
    EXPECT_FLOAT_EQ(Bar("bar1"), 1);
    EXPECT_FLOAT_EQ(Bar("bar2"), 1);
    EXPECT_FALSE(ById("fire1")->activeSelf());
    EXPECT_LE(state().timer, timer);
    state().gamewin = state().gameover = false;
    state().popcheck = 0;
  }
}

// A shell still in the air when the player has gone back to steering counts like any other.
TEST_F(ShellStrike, AShellLandingAfterTheSwitchToSteeringStillCounts) {
  Start(7);
  state().i = 1;
  ASSERT_TRUE(Strike("ship1"));
  EXPECT_NEAR(Bar("bar1"), 0.6f, 1e-4f);
  EXPECT_EQ(ById("c0")->transform().localScale(), Vector3::one());
}

TEST_F(ShellStrike, TheBarNeverGoesBelowZero) {
  Start(7);
  shiphealth& h = Health("ship1");
  for (int i = 0; i < 5; ++i) h.damagehealth();
  EXPECT_FLOAT_EQ(Bar("bar1"), 0);
}

TEST_F(ShellStrike, LosingThePlayersShipShowsTheGameOverDialogUnlessWon) {
  Start(7);
  state().gamewin = true;
  Health("ship1").gameover();
  EXPECT_EQ(state().popcheck, 0);
  state().gamewin = false;
  Health("ship1").gameover();  // in cannon mode: the cannon controls go
  EXPECT_EQ(state().popcheck, 1);
  EXPECT_TRUE(state().gameover);
  EXPECT_FALSE(ById("c4")->activeSelf());
  EXPECT_FALSE(ById("livebar")->activeSelf());
  world.StepSeconds(1.1, kDt);
  EXPECT_NEAR(GameObject::Find("GameOverDialog")->transform().localPosition().x, 0, 1e-3f);
}

}  // namespace
}  // namespace game::test

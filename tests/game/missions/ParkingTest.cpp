#include "../gameplay/GameplayFixture.h"
#include "engine/audio/AudioListener.h"
#include "engine/math/Quaternion.h"
#include "engine/ui/ClippedSprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpriteButton.h"
#include "game/common/SceneSwitches.h"
#include "game/missions/EscortTables.h"
#include "game/missions/GameWin.h"
#include "game/missions/checkDistance.h"
#include "game/missions/echeckingdistanc.h"

namespace game::test {
namespace {

constexpr float kBayTurn = 100;  // every bay of the fixture faces this way

/// The gameplay fixture with four parking bays one after the other (Bay1 shown, the others hidden until a
/// stage brings them) and an escort point.
class StagedParking : public Gameplay {
 public:
  void Begin(int level) {
    world.Restart();
    Start(level, 1, "parking.scene.json");
  }
  /// Puts the vehicle `offset` from the bay's centre along x, turned `turn` degrees against the bay.
  void Park(std::string_view bay, float turn, float offset = 0) {
    GameObject* point = ById(bay);
    GameObject* ship = ById("ship");
    ship->transform().SetPosition(point->transform().position() + Vector3(offset, 0, 0));
    ship->transform().SetRotation(engine::Quaternion::Euler(0, kBayTurn + turn, 0));
  }
  float Fill() { return ById("parkFill")->GetComponent<engine::ClippedSprite>()->clipRect.width; }
  bool PauseButtonWorks() { return ById("pauseBtn")->GetComponent<engine::SpriteButton>()->enabled(); }
  bool Shown(std::string_view id) { return ById(id) && ById(id)->activeSelf(); }
};

TEST(EscortTable, RangeByLevel) {
  EXPECT_EQ(EscortRange(1), 30);
  EXPECT_EQ(EscortRange(6), 45);
  EXPECT_EQ(EscortRange(9), 55);
  for (int level : {2, 3, 4, 5, 7, 8, 10, 11, 15}) EXPECT_FALSE(EscortRange(level)) << level;
}

TEST_F(StagedParking, TheBarFillsOnlyInsideTheTurnWindowOfTheLevel) {
  struct Case {
    int level;
    float turn;
    bool parks;
  };
  // Just inside and just outside each bound, as a player would hold the vehicle.
  const Case cases[] = {{3, 0.3f, true},  {3, 94.7f, true},  {3, -0.3f, false}, {3, 95.3f, false},
                        {1, 80.3f, true}, {1, 184.7f, true}, {1, 79.7f, false}, {1, 185.3f, false},
                        {6, 90, true},    {6, 30, false},    {11, 170, true},   {5, 5, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "level " << c.level << " turn " << c.turn);
    Begin(c.level);
    Park("bay1", c.turn);
    world.StepSeconds(3.7, kDt);
    EXPECT_EQ(Kinematic("ship"), c.parks);
    EXPECT_EQ(PauseButtonWorks(), !c.parks) << "parking takes the HUD away";
    if (!c.parks) {
      EXPECT_FALSE(Shown("parkBar"));
      EXPECT_EQ(ById("bay1")->GetComponent<checkDistance>()->increse, 0) << "a wrong turn empties the bar";
    }
  }
}

TEST_F(StagedParking, DistanceBoundsFillKeepAndEmptyTheBar) {
  Begin(1);
  Park("bay1", 90, 2);  // exactly 2 away counts as in the bay
  world.StepSeconds(1, kDt);
  EXPECT_TRUE(Shown("parkBar"));
  const float filled = Fill();
  EXPECT_GT(filled, 0.2f);
  Park("bay1", 90, 3.5f);  // between 2 and 5 the bar stands still
  world.StepSeconds(1, kDt);
  EXPECT_FLOAT_EQ(Fill(), filled);
  EXPECT_GT(ById("bay1")->GetComponent<checkDistance>()->increse, 0);
  state().gamewin = true;
  Park("bay1", 90, 5);  // 5 away loses the bay and any win another script marked
  world.Step(1, kDt);
  EXPECT_FALSE(Shown("parkBar"));
  EXPECT_EQ(ById("bay1")->GetComponent<checkDistance>()->increse, 0);
  EXPECT_FALSE(state().gamewin);
  EXPECT_FALSE(Kinematic("ship"));
}

TEST_F(StagedParking, LatchedLevelsWinOnceAndLevelsFourAndFiveOnlyFreeze) {
  struct Case {
    int level;
    bool wins;
    float extra;   // seconds added to the countdown
    double after;  // seconds from parking to the dialog
  };
  const Case cases[] = {
      {1, true, 5, 3}, {3, true, 5, 3}, {11, false, 7, 5}, {4, false, 0, 0}, {5, false, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "level " << c.level);
    Begin(c.level);
    Park("bay1", c.level == 3 ? 10 : 90);
    const float timer = state().timer;
    world.StepSeconds(3.55, kDt);
    ASSERT_TRUE(Kinematic("ship"));
    EXPECT_EQ(state().gamewin, c.wins);
    EXPECT_NEAR(state().timer, timer - 3.55f + c.extra, 0.1f);
    EXPECT_EQ(Shown("bayScene1"), c.level == 1 || c.level == 3);
    world.StepSeconds(c.after + 0.2, kDt);
    // The vehicle left standing in the bay keeps refilling the bar; the latch lets one result through.
    world.StepSeconds(6, kDt);
    EXPECT_EQ(controller().win, c.after > 0);
    EXPECT_EQ(CountEvents("LevelCompleted"), c.after > 0 ? 1 : 0);
  }
}

TEST_F(StagedParking, StagedLevelsMoveToTheNextBayAndWinAtTheLast) {
  struct Case {
    int level;
    int stages;
  };
  for (const Case c : {Case{6, 2}, Case{7, 2}, Case{8, 3}, Case{10, 4}}) {
    SCOPED_TRACE(::testing::Message() << "level " << c.level);
    Begin(c.level);
    const char* bays[] = {"bay1", "bay2", "bay3", "bay4"};
    for (int stage = 1; stage <= c.stages; ++stage) {
      SCOPED_TRACE(::testing::Message() << "stage " << stage);
      ASSERT_EQ(state().count, stage);
      ASSERT_TRUE(Shown(bays[stage - 1]));
      Park(bays[stage - 1], 90);
      world.StepSeconds(3.6, kDt);
      EXPECT_TRUE(Kinematic("ship"));
      EXPECT_TRUE(engine::AudioListener::pause()) << "the cut-scene of a stage is quiet";
      if (stage < c.stages) {
        // Out of the bay: on levels 7 and 10 the first bay stays in play and would catch it again.
        Park(bays[stage - 1], 90, 20);
        world.StepSeconds(3.2, kDt);
        EXPECT_FALSE(Kinematic("ship")) << "the next stage gives the vehicle back";
        EXPECT_TRUE(PauseButtonWorks());
        EXPECT_FALSE(engine::AudioListener::pause());
      }
    }
    EXPECT_TRUE(state().gamewin);
    world.StepSeconds(3.5, kDt);
    EXPECT_TRUE(controller().win);
  }
}

TEST_F(StagedParking, AVehicleLeftInAStagedBayThatStaysShownRunsTheStagesOn) {
  // Level 9 leaves its first bay on screen: parked there for good, every frame schedules the next stage.
  Begin(9);
  Park("bay1", 90);
  world.StepSeconds(3.6, kDt);
  EXPECT_TRUE(Shown("bay1"));
  EXPECT_TRUE(Shown("bayScene1"));
  world.StepSeconds(10, kDt);
  EXPECT_EQ(state().count, 3);
  EXPECT_TRUE(controller().win);
}

TEST_F(StagedParking, TheEscortWinsOnceWithinTheLevelsRangeAfterAFade) {
  struct Case {
    int level;
    float away;
    bool fires;
  };
  const Case cases[] = {{1, 30, true}, {1, 30.5f, false}, {6, 45, true}, {6, 46, false},
                        {9, 55, true}, {9, 56, false},    {3, 1, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "level " << c.level << " at " << c.away);
    Begin(c.level);
    ById("bay1")->SetActive(false);  // a parking bay in play clears any win while the vehicle is away
    GameObject* point = ById("escortPoint");
    ById("ship")->transform().SetPosition(point->transform().position() + Vector3(0, 0, c.away));
    const float timer = state().timer;
    world.Step(2, kDt);
    EXPECT_EQ(point->GetComponent<echeckingdistanc>()->check, c.fires);
    EXPECT_EQ(Kinematic("ship"), c.fires);
    EXPECT_EQ(state().gamewin, c.fires);
    EXPECT_NEAR(state().timer, timer - 2 * kDt + (c.fires ? 5 : 0), 0.01f);
    if (!c.fires) continue;
    world.StepSeconds(2.7, kDt);
    EXPECT_TRUE(Shown("fade"));
    EXPECT_GT(ById("fade")->GetComponent<engine::Image>()->color.a, 0.85f) << "black, or just clearing";
    EXPECT_FALSE(PauseButtonWorks()) << "the controls go while the screen is black";
    world.StepSeconds(2, kDt);
    EXPECT_FALSE(Shown("fade"));
    EXPECT_TRUE(controller().win);
    EXPECT_EQ(CountEvents("LevelCompleted"), 1);
  }
}

TEST_F(StagedParking, APauseInALaterStageOpensThePauseDialogAndResumeLetsTheStagesGoOn) {
  Begin(8);
  GameWin& win = *ById("ship")->GetComponent<GameWin>();
  // The first stage has marked the level won; the next stage gave the HUD back.
  state().gamewin = true;
  win.hide();
  win.unhide1();
  ASSERT_TRUE(PauseButtonWorks());
  controller().PauseBtnUp();
  world.Step(2, kDt);
  EXPECT_TRUE(state().pause);
  EXPECT_NEAR(LocalPos("PauseDialog").x, 0, 1e-5) << "the pause dialog is on screen";
  EXPECT_EQ(engine::Time::timeScale, 0);
  controller().ResumeBtnUp();
  EXPECT_FALSE(state().pause);
  EXPECT_EQ(engine::Time::timeScale, 1);
  // The gated stage goal of the level now fades on instead of being dropped.
  GameObject* goal = world.Create("81complete");
  goal->SetTag("MissionCollider");
  auto* box = goal->AddComponent<engine::BoxCollider>();
  box->SetIsTrigger(true);
  win.OnTriggerEnter(*box);
  EXPECT_TRUE(win.check1);
  world.StepSeconds(0.5, kDt);
  EXPECT_TRUE(Shown("fade")) << "the stage fade runs";
}

}  // namespace
}  // namespace game::test

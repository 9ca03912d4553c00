/*
 * Feeds goal contacts to the craft's GameWin and checks what follows: the celebration, the stage
 * fade, the result dialog or nothing. Except in the level 7 test, OnTriggerEnter or wait() is
 * called directly, so no physics is needed to reach a goal. The collider's tag and name and the
 * current level decide the outcome, which is read back from GameWin's latches, the GameManager
 * state, the controller's win flag and the scene objects. The scene must be started before a goal
 * is made or win() is used, and the timed parts need the world stepped.
 */
#include "GameplayFixture.h"

#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/SourceTree.h"
#include "engine/render/Animation.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "game/missions/GameWin.h"

namespace game::test {
namespace {

class Goal : public Gameplay {
 protected:
  /// A goal point as the levels have them: a trigger tagged "MissionCollider", named for the level or stage.
  engine::Collider& GoalNamed(const std::string& name) {
    // Each call makes a new object, even for a name used before, so a goal that stays ignored on a
    // second call is held back by GameWin's latch and not by the collider.
    GameObject* g = world.Create(name);
    g->SetTag("MissionCollider");
    auto* box = g->AddComponent<engine::BoxCollider>();
    box->SetIsTrigger(true);
    return *box;
  }
  GameWin& win() { return *ById("ship")->GetComponent<GameWin>(); }
  float FadeAlpha() { return ById("fade")->GetComponent<engine::Image>()->color.a; }
};

TEST_F(Goal, PlainGoalCelebratesThenAnimatesThenShowsTheDialogOnce) {
  Start(1);
  engine::Collider& goal = GoalNamed("1");
  win().OnTriggerEnter(goal);
  EXPECT_TRUE(state().gamewin);
  EXPECT_TRUE(win().check);
  EXPECT_TRUE(ById("confetti")->activeSelf());
  EXPECT_TRUE(ById("confetti")->GetComponent<engine::ParticleSystem>()->isPlaying());
  EXPECT_TRUE(ById("winCam")->activeSelf());
  EXPECT_EQ(ScaleOf("c0"), 0);
  EXPECT_FALSE(ById("map")->activeSelf()) << "the mini-map leaves with the controls";
  EXPECT_FLOAT_EQ(ById("ship")->GetComponent<engine::Rigidbody>()->drag(), 10);
  // The sequence is sampled at two points: at 3.05 s the craft is frozen and the animation plays
  // with no result yet, and by 5.05 s the result is open.
  world.StepSeconds(3.05, kDt);
  EXPECT_TRUE(Kinematic("ship"));
  EXPECT_TRUE(ById("shipModel")->GetComponent<engine::Animation>()->IsPlaying("wining"));
  EXPECT_FALSE(controller().win);
  win().OnTriggerEnter(goal);  // a second contact only celebrates again
  world.StepSeconds(2.0, kDt);
  EXPECT_TRUE(controller().win);
  // Long enough for a sequence started by the second contact to end too, so a doubled report would
  // show up in the count.
  world.StepSeconds(6, kDt);
  EXPECT_EQ(CountEvents("LevelCompleted"), 1);
}

TEST_F(Goal, AContactMatchingNoRowCelebratesButOpensNothing) {
  Start(1);
  win().OnTriggerEnter(GoalNamed("2"));  // level 2's goal in level 1
  EXPECT_TRUE(state().gamewin);
  EXPECT_TRUE(ById("confetti")->activeSelf());
  EXPECT_FALSE(win().check1);
  // A matching goal has its result open within 5.05 s, so six seconds would also catch a late one.
  world.StepSeconds(6, kDt);
  EXPECT_FALSE(controller().win);
}

TEST_F(Goal, OtherTagsAreIgnoredButStillClearTheDialogFlag) {
  Start(1);
  state().b_IsDialogOpened = true;
  // The name is that of level 1's goal, which leaves the missing tag as the one reason for the
  // contact to be ignored.
  GameObject* buoy = world.Create("1");
  auto* box = buoy->AddComponent<engine::BoxCollider>();
  win().OnTriggerEnter(*box);
  EXPECT_FALSE(state().b_IsDialogOpened);
  EXPECT_FALSE(state().gamewin);
}

struct RowCase {
  int level;
  const char* goal;
  // A pointer to member, so that each row can name the latch it expects: the same goal name sets
  // check1 in level 10 and check in level 11.
  bool GameWin::*latch;
};

TEST_F(Goal, ElevenCompleteFiresTheRowOfTheLevelItIsIn) {
  for (const RowCase c :
       {RowCase{10, "11complete", &GameWin::check1}, RowCase{11, "11complete", &GameWin::check}}) {
    // The restart replaces the scene, so the craft and its GameWin are looked up again in each
    // pass.
    Restart(c.level);
    auto* scenes = engine::SceneManager::Current();
    GameWin& gw = *scenes->FindById("ship")->GetComponent<GameWin>();
    GameObject* g = world.Create(c.goal);
    g->SetTag("MissionCollider");
    gw.OnTriggerEnter(*g->AddComponent<engine::BoxCollider>());
    EXPECT_TRUE(gw.*c.latch) << c.level;
    EXPECT_TRUE(scenes->FindById("ship")->GetComponent<engine::Rigidbody>()->isKinematic()) << c.level;
    EXPECT_TRUE(scenes->FindById("fade")->activeSelf()) << "the fade starts";
  }
}

TEST_F(Goal, ThirteenCompleteInLevelTwelveOpensTheResultAtOnce) {
  Start(12);
  win().OnTriggerEnter(GoalNamed("13complete"));
  // No frame is stepped in between: the result has to open inside the contact call itself, without
  // a celebration delay.
  EXPECT_TRUE(controller().win);
  EXPECT_TRUE(state().gamewin);
}

TEST_F(Goal, AGatedStageGoalReachedWhilePausedIsDropped) {
  Start(9);
  // The flag is set by hand and not through the pause button, so time keeps running and the five
  // seconds below really pass.
  state().pause = true;
  win().OnTriggerEnter(GoalNamed("9complete"));
  EXPECT_TRUE(win().check2) << "the latch is set";
  world.StepSeconds(5, kDt);
  EXPECT_FALSE(ById("fade")->activeSelf()) << "no fade starts";
  state().pause = false;
  win().OnTriggerEnter(GoalNamed("9complete"));
  world.StepSeconds(5, kDt);
  EXPECT_FALSE(ById("fade")->activeSelf()) << "lost for this play";
}

TEST_F(Goal, StageFadeStepsTheAlphaThenPlacesTheStageAndSetsFadeProcessOnce) {
  Start(1);
  constexpr float kFine = 0.01f;
  EXPECT_FALSE(state().FadeProcess);
  win().OnTriggerEnter(GoalNamed("Collider1"));  // not a level-1 row: nothing
  EXPECT_FALSE(ById("fade")->activeSelf());
  // The level number is changed in place without reloading the scene, so the same goal name that
  // did nothing above now finds its row.
  state().i_CurrentLevel = 8;
  win().OnTriggerEnter(GoalNamed("Collider1"));  // level 8's truck stage fade, fades not reset
  // Two steps of 0.15 s have passed by 0.305 s, giving alpha 0.2. Eight more take 1.2 s and reach
  // 1, followed by a second of black. The way back uses steps of 0.1 s, so 0.55 s later five of
  // them have brought alpha down to 0.5.
  world.StepSeconds(0.305, kFine);
  EXPECT_NEAR(FadeAlpha(), 0.2f, 1e-4);
  world.StepSeconds(1.2 + 1.0, kFine);
  EXPECT_NEAR(FadeAlpha(), 1.0f, 1e-4);
  world.StepSeconds(0.55, kFine);
  EXPECT_NEAR(FadeAlpha(), 0.5f, 1e-4);
  world.StepSeconds(0.5, kFine);
  EXPECT_FALSE(ById("fade")->activeSelf());
  EXPECT_TRUE(state().FadeProcess);
  EXPECT_EQ(win().tranparancy, 0) << "the first fade-in since launch puts the values back";
  EXPECT_EQ(win().tranparancy1, 1);
}

TEST_F(Goal, APausePressedInALaterStageOpensThePauseDialogAndTheStageGoesOn) {
  // Level 7: the stage goal has already counted the level as won, yet the second stage is in play: its pause
  // brings the pause dialog in, resume takes it away, and the finish line still opens the level-complete
  // dialog.
  Start(7, 1, "level7stages.scene.json");
  // Puts the goal where the craft is at the time of the call, so the physics step delivers the
  // contact.
  auto moveOntoTheCraft = [this](std::string_view goal) {
    Obj(goal)->transform().SetPosition(ById("ship")->transform().position());
  };
  moveOntoTheCraft("Collider4");
  world.Step(3, kDt);
  ASSERT_TRUE(win().check) << "the stage goal was reached through the physics";
  EXPECT_TRUE(state().gamewin);
  // The parts follow the fade: ten steps of 0.15 s fit in 1.6, the black second is 1.0, ten steps
  // of 0.1 s fit in 1.1, and 3.2 s are left for the stage to begin.
  world.StepSeconds(1.6 + 1.0 + 1.1 + 3.2, kDt);
  ASSERT_EQ(state().count, 2) << "the second stage has begun";
  EXPECT_TRUE(ById("stop16")->activeSelf());
  controller().PauseBtnUp();
  world.Step(2, kDt);
  EXPECT_TRUE(state().pause);
  EXPECT_NEAR(LocalPos("PauseDialog").x, 0, 1e-5) << "the pause dialog is over the second stage";
  EXPECT_EQ(engine::Time::timeScale, 0);
  controller().ResumeBtnUp();
  EXPECT_FALSE(state().pause);
  moveOntoTheCraft("Finish Line");
  world.Step(3, kDt);
  ASSERT_TRUE(win().check1) << "the finish line was crossed";
  world.StepSeconds(6.2, kDt);
  EXPECT_EQ(state().check1, 0) << "nothing was held back";
  EXPECT_TRUE(controller().win);
  // The default of -1 tells a key that was never written from a stored 0, which means unlocked.
  EXPECT_EQ(engine::PlayerPrefs::GetInt("LEVEL_8_LOCKED", -1), 0);
  EXPECT_EQ(CountEvents("LevelCompleted"), 1);
  world.StepSeconds(1.1, kDt);
  EXPECT_NEAR(LocalPos("LevelCompleteDialog").y, 0, 1e-4);
}

TEST_F(Goal, ResultAfterTimeOverShowsTheTimeOverDialogInstead) {
  Start(1);
  state().gameover = false;
  // With these flags set by hand, wait() must choose the time-over branch during the call, as no
  // frame is stepped.
  state().time = true;
  state().check1 = 1;
  win().wait();
  EXPECT_TRUE(state().timeover);
  EXPECT_FALSE(controller().win);
}

}  // namespace
}  // namespace game::test

/*
 * Presses the controller's pause, resume, replay, next and menu buttons and checks the time scale,
 * the dialog's place, the GameManager state and the scene reached. Effects inside the call are
 * checked at once, while slides and scene loads need frames, so the tests step the world between
 * checks.
 */
#include "GameplayFixture.h"

#include "game/common/SceneSwitches.h"

#include "engine/platform/Application.h"
#include "engine/platform/SourceTree.h"

namespace game::test {
namespace {

TEST_F(Gameplay, PauseStopsTimeTheFrameAfterTheSlideAndResumeAlwaysRestoresIt) {
  Start(1);
  controller().PauseBtnUp();
  EXPECT_TRUE(state().pause);
  EXPECT_TRUE(Kinematic("ship"));
  EXPECT_EQ(ScaleOf("c3"), 0);
  EXPECT_EQ(engine::Time::timeScale, 1) << "the slide has not completed yet";
  world.Step(1, kDt);
  EXPECT_NEAR(LocalPos("PauseDialog").x, 0, 1e-5);
  EXPECT_EQ(engine::Time::timeScale, 0);
  const float timer = state().timer;
  world.Step(10, kDt);
  EXPECT_EQ(state().timer, timer) << "the countdown stands still";
  controller().ResumeBtnUp();
  EXPECT_EQ(engine::Time::timeScale, 1);
  EXPECT_FALSE(Kinematic("ship"));
  EXPECT_EQ(ScaleOf("c3"), 1);
  world.StepSeconds(0.25, kDt);
  EXPECT_NEAR(LocalPos("PauseDialog").x, 15, 1e-4);
}

TEST_F(Gameplay, PausingAfterAWinShowsNoDialogButResumeStillRestoresTime) {
  Start(1);
  state().gamewin = true;
  scene::SetTimerAndPauseShown(false);  // as the win's HUD hiding does
  controller().PauseBtnUp();
  world.Step(2, kDt);
  EXPECT_TRUE(state().pause);
  EXPECT_NEAR(LocalPos("PauseDialog").x, 15, 1e-5);
  EXPECT_FALSE(Kinematic("ship"));
  // A value other than 1, so that the check after the resume proves that time was really restored.
  engine::Time::timeScale = 0.2f;
  controller().ResumeBtnUp();
  EXPECT_EQ(engine::Time::timeScale, 1);
}

TEST_F(Gameplay, ReplayClearsTheOutcomeAndReloadsTheGameplayScene) {
  Start(4);
  state().gamewin = state().gameover = state().timeover = true;
  state().check1 = 2;
  controller().ReplayBtnUp();
  EXPECT_FALSE(state().gamewin || state().gameover || state().timeover);
  EXPECT_EQ(state().check1, 0);
  world.Step(1, kDt);
  EXPECT_EQ(engine::SceneManager::GetActiveScene().name, "Gameplay");
  EXPECT_EQ(state().i_CurrentLevel, 4);
  EXPECT_EQ(CountEvents("LevelRestarted"), 1);
}

TEST_F(Gameplay, NextRaisesTheLevelAfterTheSlideAndLoadsTheSelection) {
  Start(4);
  controller().NextLevelBtnUp();
  // The level is still the old one at 0.1 s and raised by 0.3 s; the selection scene is looked for
  // one frame later.
  world.StepSeconds(0.1, kDt);
  EXPECT_EQ(state().i_CurrentLevel, 4);
  world.StepSeconds(0.2, kDt);
  EXPECT_EQ(state().i_CurrentLevel, 5);
  world.Step(1, kDt);
  EXPECT_EQ(engine::SceneManager::GetActiveScene().buildIndex, 1);
}

struct MenuCase {
  bool offline;
  bool adShown, textShown;
};

TEST_F(Gameplay, MenuShowsTheLoadingPanelAndReachesSceneZeroAfterFourSeconds) {
  for (const MenuCase c : {MenuCase{false, true, false}, MenuCase{true, false, true}}) {
    Restart(2);
    engine::Application::SetOffline(c.offline);
    GameController::instance->MenuBtnUp();
    auto* scenes = engine::SceneManager::Current();
    EXPECT_TRUE(scenes->FindById("loading")->activeSelf());
    // The ad also depends on the real connection, so the online case passes on a machine without a
    // network.
    EXPECT_EQ(scenes->FindById("loadingAd")->activeSelf(),
              c.adShown &&
                  engine::Application::internetReachability() != engine::NetworkReachability::NotReachable);
    if (c.offline) {
      EXPECT_EQ(scenes->FindById("loadingText")->activeSelf(), c.textShown);
    }
    world.StepSeconds(3.9, kDt);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name, "Gameplay");
    // Scene 0 goes on to the menu by itself as soon as the menu has loaded.
    bool reachedSceneZero = false;
    // Ten frames add 0.2 s to the 3.9 s and so cover the four-second mark. The scene is checked
    // after each frame, because scene 0 may be gone again a frame later.
    for (int f = 0; f < 10 && !reachedSceneZero; ++f) {
      world.Step(1, kDt);
      reachedSceneZero = engine::SceneManager::GetActiveScene().buildIndex == 0;
    }
    EXPECT_TRUE(reachedSceneZero);
    // The setting is static and would otherwise carry over into later tests.
    engine::Application::SetOffline(false);
  }
}

}  // namespace
}  // namespace game::test

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/DesktopControls.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/KeyCode.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/SourceTree.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/EventSystem.h"
#include "game/frontend/TutorialScript.h"
#include "game/gameplay/GameController.h"
#include "game/register.h"
#include "game/state/GameManager.h"

namespace {

using engine::GameObject;

/// The real gameplay scene of content/, with the keyboard controls installed as the player has them, on a
/// data folder that has (returning) or has not (first play) opened the gameplay scene before.
class TutorialFlow : public ::testing::Test {
 protected:
  void Open(int level, bool returning) {
    game::GameManager::Instance().i_CurrentLevel = level;
    game::GameManager::Instance().i_GameMode = 1;
    world.engine().AddSubsystem(std::make_unique<app::DesktopControls>());
    if (returning) engine::PlayerPrefs::SetInt("FIRSTTIME", 0);
    const auto error = world.LoadSceneFile(engine::SourceDir() / "content/scenes/Gameplay.scene.json");
    ASSERT_FALSE(error) << *error;
    world.Step(1);
  }

  /// The objects the tutorial shows and hides, by their names in the scene, as "name=0/1" in order.
  static std::string Shown() {
    std::string out;
    for (const GameObject* o : Parts()) {
      if (!out.empty()) out += ' ';
      out += o->name() + "=" + (o->activeInHierarchy() ? "1" : "0");
    }
    return out;
  }
  static std::vector<GameObject*> Parts() {
    const game::TutorialScript& t = *game::TutorialScript::instance;
    return {t.TutorialPanel.get(),  t.SkipButton.get(),      t.ReadyPanel.get(), t.Objective.get(),
            t.ControlsCanvas.get(), t.GameplayAllData.get(), t.Boat.get(),       t.BGImage.get()};
  }

  engine::TestWorld world{game::Register};
};

TEST_F(TutorialFlow, EveryPartOfTheTutorialIsSetInTheScene) {
  Open(1, false);
  ASSERT_NE(game::TutorialScript::instance, nullptr);
  for (const GameObject* o : Parts()) EXPECT_NE(o, nullptr);
  EXPECT_NE(game::TutorialScript::instance->Gameplay.get(), nullptr);
}

TEST_F(TutorialFlow, TheFirstPlayHoldsTheLevelUntilTheObjectivePanelsButton) {
  Open(1, false);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("FIRSTTIME", 1), 0) << "written when the tutorial starts";
  // The controller found its HUD and the level before the tutorial put them away.
  EXPECT_NE(game::GameManager::Instance().go_Timer.get(), nullptr);
  EXPECT_NE(game::GameManager::Instance().go_Level1.get(), nullptr);

  // Each step: what the player presses, then what is on screen.
  struct Step {
    const char* press;
    double waitSeconds;
    const char* shown;
  };
  const Step steps[] = {
      {nullptr, 0,
       "TutorialPanel=1 SkipButton=0 ReadyPanel=0 MissionPanel=0 ZentCanvas=0 GameplayAllData=0 Ship=0 "
       "TutorialBg=1"},
      // Game time runs behind the tutorial, but the skip button waits four seconds of it.
      {nullptr, 3.8,
       "TutorialPanel=1 SkipButton=0 ReadyPanel=0 MissionPanel=0 ZentCanvas=0 GameplayAllData=0 Ship=0 "
       "TutorialBg=1"},
      {nullptr, 0.4,
       "TutorialPanel=1 SkipButton=1 ReadyPanel=0 MissionPanel=0 ZentCanvas=0 GameplayAllData=0 Ship=0 "
       "TutorialBg=1"},
      {"SkipButton", 0,
       "TutorialPanel=0 SkipButton=0 ReadyPanel=1 MissionPanel=0 ZentCanvas=0 GameplayAllData=0 Ship=0 "
       "TutorialBg=1"},
      {"StartGame", 0,
       "TutorialPanel=0 SkipButton=0 ReadyPanel=0 MissionPanel=1 ZentCanvas=0 GameplayAllData=0 Ship=0 "
       "TutorialBg=1"},
      {"MissionOkBtn", 0,
       "TutorialPanel=0 SkipButton=0 ReadyPanel=0 MissionPanel=0 ZentCanvas=1 GameplayAllData=1 Ship=1 "
       "TutorialBg=0"},
  };
  for (const Step& s : steps) {
    if (s.press) world.Tap(s.press);
    if (s.waitSeconds > 0) world.StepSeconds(s.waitSeconds);
    EXPECT_EQ(Shown(), s.shown) << "after " << (s.press ? s.press : "waiting");
  }
  EXPECT_EQ(engine::Time::timeScale, 1);
  EXPECT_NEAR(game::GameManager::Instance().timer, 130, 0.1)
      << "the countdown starts from the level's full time";
  EXPECT_FALSE(game::GameManager::Instance().timeover);
}

TEST_F(TutorialFlow, AClickWhereTheSkipButtonWillBeDoesNothingBeforeItShows) {
  Open(1, false);
  const game::TutorialScript& t = *game::TutorialScript::instance;
  const auto skip = engine::EventSystem::ScreenPointOf(*t.SkipButton);
  ASSERT_TRUE(skip);
  world.StepSeconds(2);
  world.PressAt(skip->x, skip->y);
  world.ReleaseAt(skip->x, skip->y);
  EXPECT_TRUE(t.TutorialPanel->activeInHierarchy());
  EXPECT_FALSE(t.ReadyPanel->activeInHierarchy());
  world.StepSeconds(2.2);
  world.PressAt(skip->x, skip->y);
  world.ReleaseAt(skip->x, skip->y);
  EXPECT_FALSE(t.TutorialPanel->activeInHierarchy());
  EXPECT_TRUE(t.ReadyPanel->activeInHierarchy());
}

TEST_F(TutorialFlow, ALaterPlayOpensWithTheObjectivePanelAndTheLevelInPlay) {
  Open(1, true);
  EXPECT_EQ(Shown(),
            "TutorialPanel=0 SkipButton=0 ReadyPanel=0 MissionPanel=1 ZentCanvas=1 GameplayAllData=1 Ship=1 "
            "TutorialBg=0");
  world.Key(engine::KeyCode::Return);  // the objective panel's OK, from the keyboard
  EXPECT_EQ(Shown(),
            "TutorialPanel=0 SkipButton=0 ReadyPanel=0 MissionPanel=0 ZentCanvas=1 GameplayAllData=1 Ship=1 "
            "TutorialBg=0");
  EXPECT_EQ(engine::PlayerPrefs::GetInt("FIRSTTIME", 1), 0);
}

// The jet ski of level 13 starts while the tutorial has the controls put away; once the level is switched on,
// the lever drives it.
TEST_F(TutorialFlow, ALevelsOwnCraftThatStartedBehindTheTutorialDrivesAfterIt) {
  Open(13, false);
  world.StepSeconds(4.2);
  world.Tap("SkipButton");
  world.Tap("StartGame");
  world.Tap("MissionOkBtn");
  GameObject* craft = game::GameController::instance->position.get();
  ASSERT_NE(craft, nullptr);
  ASSERT_NE(craft->name(), "Ship") << "level 13 hands the player its own craft";
  const engine::Vector3 start = craft->transform().position();
  for (int i = 0; i < 5; ++i) world.Key(engine::KeyCode::W);
  world.StepSeconds(4);
  EXPECT_GT((craft->transform().position() - start).magnitude(), 10) << "the lever moved the craft";
}

}  // namespace

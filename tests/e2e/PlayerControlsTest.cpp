#include <gtest/gtest.h>

#include <string>

#include "app/DesktopControls.h"
#include "app/Replay.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/KeyCode.h"
#include "engine/platform/SourceTree.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Slider.h"
#include "engine/vehicles/CarController.h"
#include "engine/vehicles/Pedal.h"
#include "game/gameplay/GameController.h"
#include "game/register.h"
#include "game/state/GameManager.h"

namespace {

using engine::GameObject;
using engine::KeyCode;

TEST(Replay, BadEntriesAreRefusedNamingTheirLine) {
  struct Case {
    const char* text;
    const char* fragment;
  };
  const Case cases[] = {
      {"{\"frame\": 1, \"control\": \"Gas\", \"action\": \"press\"}\n\n{\"frame\": 2, \"control\": "
       "\"Gas\"}\n",
       "line 3: \"action\" must be"},
      {"{\"frame\": 0, \"control\": \"Gas\", \"action\": \"press\"}\n",
       "line 1: \"frame\" must be a whole number"},
      {"{\"frame\": 4, \"control\": \"Gas\", \"action\": \"hold\"}\n",
       "line 1: \"action\" must be \"press\" or "
       "\"release\", not 'hold'"},
      {"{\"frame\": 4, \"control\": \"Gas\", \"action\": \"press\", \"when\": 3}\n",
       "line 1: unknown key 'when'"},
      {"{\"frame\": 4, \"control\": \"Gas\",\n", "line 1: not JSON"},
      {"[\n  {\"frame\": 4, \"control\": \"Gas\", \"action\": \"press\"},\n\n  {\"frame\": \"x\", "
       "\"control\": "
       "\"Gas\", \"action\": \"press\"}\n]\n",
       "line 4: \"frame\" must be"},
      {"[\n  {\"frame\": 4, \"control\": \"Gas\", \"action\": \"press\"},\n  {\"frame\": 5 \"control\": "
       "1}\n]\n",
       "line 3: not JSON"},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(app::Replay::Parse(c.text, "run.jsonl", error)) << c.text;
    EXPECT_NE(error.find("replay 'run.jsonl': " + std::string(c.fragment)), std::string::npos) << error;
  }
}

TEST(Replay, LinesAndArrayGiveTheSameActionsInFrameOrder) {
  std::string error;
  const auto lines = app::Replay::Parse(
      "{\"frame\": 9, \"control\": \"Left\", \"action\": \"release\"}\n"
      "{\"frame\": 3, \"control\": \"Left\", \"action\": \"press\"}\n"
      "{\"frame\": 9, \"control\": \"LeverUp\", \"action\": \"press\"}\n",
      "a", error);
  ASSERT_TRUE(lines) << error;
  const auto array = app::Replay::Parse(
      "[{\"frame\": 9, \"control\": \"Left\", \"action\": \"release\"},"
      " {\"frame\": 3, \"control\": \"Left\", \"action\": \"press\"},"
      " {\"frame\": 9, \"control\": \"LeverUp\", \"action\": \"press\"}]",
      "b", error);
  ASSERT_TRUE(array) << error;
  ASSERT_EQ(lines->actions().size(), 3u);
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(lines->actions()[i].frame, array->actions()[i].frame);
    EXPECT_EQ(lines->actions()[i].control, array->actions()[i].control);
    EXPECT_EQ(lines->actions()[i].press, array->actions()[i].press);
  }
  // Same frame: the file's order is kept.
  EXPECT_EQ(lines->actions()[0].control, "Left");
  EXPECT_TRUE(lines->actions()[0].press);
  EXPECT_EQ(lines->actions()[1].control, "Left");
  EXPECT_EQ(lines->actions()[2].control, "LeverUp");
}

TEST(DesktopControls, LeverNotchesStopExactlyAtTheNeutralPosition) {
  float v = 0.35f;
  for (int i = 0; i < 10; ++i) v = app::DesktopControls::NextNotch(v, true);
  EXPECT_EQ(v, 0.75f);
  for (int i = 0; i < 3; ++i) v = app::DesktopControls::NextNotch(v, false);
  // The ship stops only at 0.35 exactly.
  EXPECT_EQ(v, 0.35f);
  for (int i = 0; i < 10; ++i) v = app::DesktopControls::NextNotch(v, false);
  EXPECT_EQ(v, 0.1f);
}

/// The real gameplay scene of content/, level 1, with the keyboard controls installed as the player has them.
class PlayerOnLevel1 : public ::testing::Test {
 protected:
  void SetUp() override {
    game::GameManager::Instance().i_CurrentLevel = 1;
    game::GameManager::Instance().i_GameMode = 1;
    controls = world.engine().AddSubsystem(std::make_unique<app::DesktopControls>());
    const auto error = world.LoadSceneFile(engine::SourceDir() / "content/scenes/Gameplay.scene.json");
    ASSERT_FALSE(error) << *error;
    world.Step(1);
  }
  GameObject& Ship() { return *game::GameController::instance->position; }
  engine::Pedal& PedalNamed(const char* name) {
    return *engine::GameObject::Find(name)->GetComponent<engine::Pedal>();
  }
  float Lever() { return engine::GameObject::Find("Lever")->GetComponent<engine::Slider>()->value(); }
  float DialogX(const char* name) { return engine::GameObject::Find(name)->transform().localPosition().x; }

  engine::TestWorld world{game::Register};
  app::DesktopControls* controls = nullptr;
};

TEST_F(PlayerOnLevel1, TheShipStartsAfloatAtItsStartPose) {
  const engine::Vector3 start = Ship().transform().position();
  EXPECT_NEAR(start.x, 337.25f, 1e-3f);
  EXPECT_NEAR(start.z, 59.2f, 1e-3f);
  world.StepSeconds(5);
  // Floating on the river, neither sinking nor drifting off at neutral throttle.
  EXPECT_NEAR(Ship().transform().position().y, 32.53f, 0.3f);
  EXPECT_LT((Ship().transform().position() - start).magnitude(), 1.0f);
  EXPECT_EQ(Lever(), 0.35f);
}

TEST_F(PlayerOnLevel1, WRaisesTheLeverAndTheShipGoesDownstreamThenSStopsIt) {
  for (int i = 0; i < 3; ++i) world.Key(KeyCode::W);
  EXPECT_EQ(Lever(), 0.75f);
  EXPECT_TRUE(PedalNamed("Gas").pressed);
  const engine::Vector3 start = Ship().transform().position();
  world.StepSeconds(6);
  const engine::Vector3 moved = Ship().transform().position() - start;
  // Downstream is along the start heading (-97.2 degrees): mostly towards -x.
  EXPECT_LT(moved.x, -40);
  for (int i = 0; i < 3; ++i) world.Key(KeyCode::S);
  EXPECT_EQ(Lever(), 0.35f);
  world.Step(2);
  EXPECT_FALSE(PedalNamed("Gas").pressed);
  EXPECT_LT(Ship().GetComponent<engine::CarController>()->speed(), 0.5f);
}

TEST_F(PlayerOnLevel1, PauseHidesThePedalsSoTheKeysCannotPressThem) {
  world.Key(KeyCode::P);
  EXPECT_TRUE(game::GameManager::Instance().pause);
  EXPECT_EQ(DialogX("PauseDialog"), 0);
  world.KeyDown(KeyCode::D);
  EXPECT_FALSE(PedalNamed("Right").pressed);
  world.KeyUp(KeyCode::D);
  world.Key(KeyCode::P);
  EXPECT_FALSE(game::GameManager::Instance().pause);
  world.KeyDown(KeyCode::D);
  EXPECT_TRUE(PedalNamed("Right").pressed);
  world.KeyUp(KeyCode::D);
  EXPECT_FALSE(PedalNamed("Right").pressed);
}

TEST_F(PlayerOnLevel1, TheTimeOverDialogsReplayButtonStartsTheLevelAgain) {
  world.StepSeconds(131);
  ASSERT_TRUE(game::GameManager::Instance().timeover);
  EXPECT_EQ(DialogX("TimeOverDialog"), 0);
  // Pressed as a replay names it: the button object, worked where it is on screen.
  controls->Apply({engine::Time::frameCount, "TimeOverDialogReplayBtn", true, 0});
  controls->Apply({engine::Time::frameCount, "TimeOverDialogReplayBtn", false, 0});
  world.Step(2);
  EXPECT_FALSE(game::GameManager::Instance().timeover);
  EXPECT_EQ(DialogX("TimeOverDialog"), 15);
  EXPECT_GT(game::GameManager::Instance().timer, 129);
}

}  // namespace

#include <gtest/gtest.h>

#include "app/DesktopControls.h"
#include "app/SceneQuery.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/input/KeyCode.h"
#include "engine/input/ScriptedInput.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/SourceTree.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Slider.h"
#include "game/gameplay/GameController.h"
#include "game/register.h"
#include "game/state/GameManager.h"

namespace {

using engine::GameObject;
using engine::KeyCode;
using engine::Vector3;

/// The real gameplay scene of content/, level 5 (the ship lift), with the player's keyboard controls.
class PlayerOnLevel5 : public ::testing::Test {
 protected:
  void SetUp() override {
    state().i_CurrentLevel = 5;
    state().i_GameMode = 1;
    engine::PlayerPrefs::SetInt("FIRSTTIME", 0);  // a returning player: the level starts with its briefing
    world.engine().AddSubsystem(std::make_unique<app::DesktopControls>());
    const auto error = world.LoadSceneFile(engine::SourceDir() / "content/scenes/Gameplay.scene.json");
    ASSERT_FALSE(error) << *error;
    world.Step(1);
    world.Tap("MissionOkBtn");
  }
  static game::GameManager& state() { return game::GameManager::Instance(); }
  GameObject& Ship() { return *game::GameController::instance->position; }
  static GameObject* Named(const char* name) { return app::SceneQuery::FindIncludingInactive(name); }
  static float ForkHeight() { return Named("Lifter5Forks")->transform().localPosition().y; }
  /// Puts the ship at rest on the lift's bay, bow down the aqueduct, and waits until the lift has taken it.
  void ParkInTheLift() {
    Ship().transform().SetPosition(Named("ParkingPoint5")->transform().position());
    Ship().transform().SetRotation(engine::Quaternion::Euler(0, -90, 0));
    world.StepSeconds(6);
  }
  void Hold(KeyCode key, double seconds) {
    world.KeyDown(key);
    world.StepSeconds(seconds);
    world.KeyUp(key);
  }

  engine::TestWorld world{game::Register};
};

TEST_F(PlayerOnLevel5, TheLiftButtonsAppearOnlyOnceTheShipIsMadeFastInTheLift) {
  EXPECT_FALSE(Named("LiftControls")->activeInHierarchy());
  Hold(KeyCode::R, 0.5);
  EXPECT_FALSE(state().up) << "the raise key does nothing while the lifter's buttons are not on screen";
  const float deck = Ship().transform().position().y;
  ParkInTheLift();
  EXPECT_TRUE(Named("LiftControls")->activeInHierarchy());
  EXPECT_TRUE(Named("LiftCamera")->activeInHierarchy());
  EXPECT_FALSE(Named("Map")->activeInHierarchy());
  EXPECT_EQ(state().i, 2);
  EXPECT_NEAR(Ship().transform().position().y, deck - 20, 0.05f) << "lowered to the loading deck";
  EXPECT_TRUE(Ship().GetComponent<engine::Rigidbody>()->isKinematic());
  EXPECT_EQ(state().count, 1);
}

TEST_F(PlayerOnLevel5, TheForksMoveWhileTheirKeyIsHeldAndSetTheCrateOnTheDeck) {
  ParkInTheLift();
  const float lowered = Ship().transform().position().y;
  // The forks start at the top: raising holds them there; the crate hangs above the deck.
  world.KeyDown(KeyCode::R);
  world.StepSeconds(0.5);
  EXPECT_TRUE(state().up);
  EXPECT_NEAR(ForkHeight(), 0.2f, 1e-4);
  world.KeyUp(KeyCode::R);
  EXPECT_FALSE(state().up);
  // A short press of lower: the forks stop where they are and count as lowered half a second after the press.
  Hold(KeyCode::F, 0.3);
  EXPECT_FALSE(state().down);
  world.StepSeconds(0.3);
  EXPECT_TRUE(state().down);
  const float stopped = ForkHeight();
  EXPECT_LT(stopped, 0.2f - 0.01f);
  EXPECT_GT(stopped, 0.2f - 0.02f);
  world.StepSeconds(0.5);
  EXPECT_EQ(ForkHeight(), stopped);
  EXPECT_EQ(state().count, 1) << "the crate has not reached the deck yet";
  EXPECT_TRUE(Named("Lifter5Crate")->activeSelf());

  // Lowered on until the crate reaches the deck: it goes aboard and the lift takes the ship down again.
  Hold(KeyCode::F, 1.0);
  EXPECT_EQ(state().count, 2);
  EXPECT_FALSE(Named("Lifter5Crate")->activeSelf());
  EXPECT_TRUE(Named("DeckCrate")->activeInHierarchy());
  EXPECT_FALSE(state().up || state().down);
  EXPECT_FALSE(Named("LiftCamera")->activeInHierarchy());
  EXPECT_FALSE(Named("LiftControls")->activeInHierarchy()) << "the lifter's buttons leave with its work done";
  EXPECT_EQ(state().i, 1) << "the ship's own control set is back";
  EXPECT_FALSE(Named("ParkingPoint5")->activeInHierarchy());
  EXPECT_TRUE(Named("5")->activeInHierarchy()) << "the wharf's goal is open";
  EXPECT_FALSE(Ship().GetComponent<engine::Rigidbody>()->isKinematic());
  world.StepSeconds(3);
  EXPECT_NEAR(Ship().transform().position().y, lowered - 20, 0.3f) << "afloat on the lower river";

  // The lever and the steering are back: the ship sails on down the lower river.
  auto* lever = Named("Lever")->GetComponent<engine::Slider>();
  EXPECT_TRUE(app::SceneQuery::Shown(lever->gameObject()));
  for (int i = 0; i < 3; ++i) world.Key(KeyCode::W);
  EXPECT_EQ(lever->value(), 0.75f);
  const float x = Ship().transform().position().x;
  world.StepSeconds(4);
  EXPECT_LT(Ship().transform().position().x, x - 20);
  // The lift's keys do nothing any more; the ship stays on the lower river.
  Hold(KeyCode::F, 1.0);
  Hold(KeyCode::R, 1.0);
  EXPECT_FALSE(state().up || state().down);
  EXPECT_EQ(state().count, 2);
  EXPECT_NEAR(Ship().transform().position().y, lowered - 20, 0.3f) << "the ship drops no further";
}

// On a pad the right stick holds the lifter's buttons: up raises the forks, down lowers them, and inside the
// dead zone neither is held.
TEST_F(PlayerOnLevel5, TheRightStickHoldsTheLiftersButtonsAsRAndFDo) {
  ParkInTheLift();
  engine::ScriptedInput& pad = *engine::Input::scripted();
  pad.PadAdded(1);
  pad.PadAxis(engine::PadAxis::RightY, 0.8f, 1);
  world.StepSeconds(0.5);
  EXPECT_TRUE(state().up);
  pad.PadAxis(engine::PadAxis::RightY, -0.2f, 1);
  world.Step(2);
  EXPECT_FALSE(state().up || state().down) << "inside the dead zone";
  pad.PadAxis(engine::PadAxis::RightY, -0.9f, 1);
  world.StepSeconds(1.5);
  pad.PadAxis(engine::PadAxis::RightY, 0, 1);
  world.Step(2);
  EXPECT_EQ(state().count, 2) << "the crate went aboard";
  EXPECT_FALSE(state().up || state().down);
}

}  // namespace

/*
 * Drives a truck with simulated key presses and reads the outcome from the scene: heading, speed,
 * HUD text, pedal flags and the scale of the controls. The fixture selects the level, installs the
 * keyboard controls and loads the scene before each test. Pedal flags are checked right after a
 * key event, while speed and heading need stepped time first. The tests cover the hand-over at the
 * start, driving and braking, turning, and a pause with its resume.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "app/DesktopControls.h"
#include "app/SceneQuery.h"
#include "engine/core/GameObject.h"
#include "engine/input/KeyCode.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/SourceTree.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Slider.h"
#include "engine/ui/SpriteTextMesh.h"
#include "engine/vehicles/CarController.h"
#include "engine/vehicles/MiniMap.h"
#include "engine/vehicles/Pedal.h"
#include "game/gameplay/GameController.h"
#include "game/register.h"
#include "game/state/GameManager.h"

namespace {

using engine::GameObject;
using engine::KeyCode;

/// Level 6 of the real gameplay scene, which begins in the truck on the quay.
class PlayerInTheTruck : public ::testing::Test {
 protected:
  // The level, the mode and the stored preference are set before the scene loads, so that its
  // objects start with them. A failed load ends the setup with a fatal failure, and the test body
  // is then not run.
  void SetUp() override {
    game::GameManager::Instance().i_CurrentLevel = 6;
    game::GameManager::Instance().i_GameMode = 1;
    world.engine().AddSubsystem(std::make_unique<app::DesktopControls>());
    engine::PlayerPrefs::SetInt("FIRSTTIME", 0);  // a returning player: the level starts with its briefing
    const auto error = world.LoadSceneFile(engine::SourceDir() / "content/scenes/Gameplay.scene.json");
    ASSERT_FALSE(error) << *error;
    world.Step(2);
    world.Key(KeyCode::Return);  // the briefing's OK
  }
  // The id must exist in the current scene, because the helpers below use the result without a
  // null check.
  GameObject* ById(std::string_view id) { return engine::SceneManager::Current()->FindById(id); }
  GameObject& Truck() { return *ById("l6Truck"); }
  engine::CarController& Car() { return *Truck().GetComponent<engine::CarController>(); }
  float Heading() { return Truck().transform().eulerAngles().y; }
  // Serves the controls that are expected to vanish by a zero scale; Shown serves those that are
  // switched off.
  float Scale(std::string_view id) { return ById(id)->transform().localScale().x; }
  bool Shown(std::string_view id) { return ById(id)->activeInHierarchy(); }
  // The search includes inactive objects because the pause test asks for the truck's pedal while
  // its HUD is hidden.
  bool Pressed(const char* name) {
    return app::SceneQuery::FindIncludingInactive(name)->GetComponent<engine::Pedal>()->pressed;
  }
  std::string SpeedShown() { return ById("truckSpeed")->GetComponent<engine::SpriteTextMesh>()->text; }

  engine::TestWorld world{game::Register};
};

TEST_F(PlayerInTheTruck, TheLevelHandsTheDrivingToTheTruckWithItsOwnPedals) {
  game::GameController& controller = *game::GameController::instance;
  EXPECT_EQ(game::GameManager::Instance().i, 2);
  EXPECT_EQ(controller.position.get(), &Truck());
  ASSERT_FALSE(controller.cars.empty());
  EXPECT_EQ(controller.cars[0].get(), &Truck());
  EXPECT_TRUE(Shown("truckHud"));
  EXPECT_EQ(Scale("c3"), 0);  // the throttle lever
  EXPECT_FALSE(Shown("cannonBtn"));
  EXPECT_EQ(Scale("c0"), 1);  // steering stays
  EXPECT_EQ(Scale("c1"), 1);
  EXPECT_EQ(ById("map")->GetComponent<engine::MiniMap>()->target.get(), &Truck());
  EXPECT_EQ(SpeedShown(), "0 km/h");
  // The truck's own pointer shows the way to the yard gate; the ship's is put away.
  EXPECT_FALSE(Shown("goalPointers"));
  GameObject* pointer = ById("l6TruckPointer");
  ASSERT_TRUE(pointer->activeInHierarchy());
  world.Step(1);
  const engine::Vector3 to =
      GameObject::Find("Collider6")->transform().position() - pointer->transform().position();
  // Both vectors have unit length, so a dot product above 0.999 means that the pointer aims within
  // about 2.6 degrees of the gate.
  EXPECT_GT(engine::Vector3::Dot(pointer->transform().forward(), to.normalized()), 0.999f);
}

TEST_F(PlayerInTheTruck, WDrivesItAheadSBrakesItAndTheLeverStaysPut) {
  const engine::Vector3 start = Truck().transform().position();
  world.KeyDown(KeyCode::W);
  EXPECT_TRUE(Pressed("TruckGas"));
  world.StepSeconds(4);
  const float speed = Car().speed();
  EXPECT_GT(speed, 35);
  EXPECT_LE(speed, 50.5f);
  // The HUD shows the speed rounded to the nearest whole number, so 41.6 would read as 42 km/h.
  EXPECT_EQ(SpeedShown(), std::to_string(static_cast<int>(std::lround(speed))) + " km/h");
  // Heading east (turn 90) along the quay road.
  const engine::Vector3 moved = Truck().transform().position() - start;
  EXPECT_GT(moved.x, 25);
  EXPECT_LT(std::fabs(moved.z), 1);
  world.KeyUp(KeyCode::W);
  EXPECT_FALSE(Pressed("TruckGas"));
  world.KeyDown(KeyCode::S);
  EXPECT_TRUE(Pressed("TruckBrake"));
  world.StepSeconds(2.5f);
  EXPECT_LT(Car().speed(), 0.5f);
  world.KeyUp(KeyCode::S);
  // The hidden lever took none of those presses.
  engine::GameObject* leverObj = engine::SceneManager::Current()->FindById("lever");
  EXPECT_EQ(leverObj->GetComponent<engine::Slider>()->value(), 0.35f);
  EXPECT_FALSE(Pressed("Gas"));
}

TEST_F(PlayerInTheTruck, AAndDTurnItWhileItRolls) {
  struct Case {
    KeyCode key;
    float sign;  // +1: the heading grows (a right turn)
  };
  // Both turns run in the same world, so the second starts from wherever the first left the truck.
  // The three seconds of braking at the end of the loop take the speed off before the next key is
  // tried.
  for (const Case& c : {Case{KeyCode::A, -1}, Case{KeyCode::D, 1}}) {
    world.KeyDown(KeyCode::W);
    world.StepSeconds(2);
    const float before = Heading();
    world.KeyDown(c.key);
    world.StepSeconds(1);
    world.KeyUp(c.key);
    world.KeyUp(KeyCode::W);
    float turned = Heading() - before;
    // Euler angles wrap at a full circle, so the plain difference can be off by 360. Going from
    // 350 to 20 gives -330, which becomes the true right turn of 30.
    if (turned > 180) turned -= 360;
    if (turned < -180) turned += 360;
    // Multiplying by the expected sign lets one limit serve both directions: a left turn of -30
    // times -1 passes as 30.
    EXPECT_GT(turned * c.sign, 20) << "turned " << turned;
    world.KeyDown(KeyCode::S);
    world.StepSeconds(3);
    world.KeyUp(KeyCode::S);
  }
}

TEST_F(PlayerInTheTruck, APauseFreezesTheTruckAndResumeGivesBackItsPedalsAndSteering) {
  // The truck is rolling when the pause comes, so the kinematic body has real motion to hold.
  world.KeyDown(KeyCode::W);
  world.StepSeconds(2);
  world.KeyUp(KeyCode::W);
  world.Key(KeyCode::P);
  EXPECT_TRUE(game::GameManager::Instance().pause);
  EXPECT_TRUE(Truck().GetComponent<engine::Rigidbody>()->isKinematic());
  EXPECT_FALSE(Shown("truckHud"));
  EXPECT_EQ(Scale("c0"), 0);
  // The press is made and released within the pause, so it can't carry over and be mistaken for a
  // working pedal after the resume.
  world.KeyDown(KeyCode::W);
  EXPECT_FALSE(Pressed("TruckGas"));
  world.KeyUp(KeyCode::W);
  world.Key(KeyCode::P);
  EXPECT_FALSE(game::GameManager::Instance().pause);
  EXPECT_FALSE(Truck().GetComponent<engine::Rigidbody>()->isKinematic());
  EXPECT_TRUE(Shown("truckHud"));
  EXPECT_EQ(Scale("c0"), 1);
  EXPECT_EQ(Scale("c1"), 1);
  EXPECT_EQ(Scale("c3"), 0);
  EXPECT_FALSE(Shown("cannonBtn"));
  world.KeyDown(KeyCode::W);
  world.KeyDown(KeyCode::D);
  EXPECT_TRUE(Pressed("TruckGas"));
  EXPECT_TRUE(Pressed("Right"));
}

}  // namespace

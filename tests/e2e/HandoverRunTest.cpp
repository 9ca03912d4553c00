#include <gtest/gtest.h>

#include "app/DesktopControls.h"
#include "app/SceneQuery.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/GameObject.h"
#include "engine/input/KeyCode.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/SourceTree.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Slider.h"
#include "engine/vehicles/CarController.h"
#include "engine/vehicles/MiniMap.h"
#include "game/gameplay/GameController.h"
#include "game/register.h"
#include "game/state/GameManager.h"

namespace {

using engine::GameObject;
using engine::KeyCode;
using engine::Vector3;

/// Level 11 of the real gameplay scene: the ship up to the pier, the launch up the channel.
class HandoverRun : public ::testing::Test {
 protected:
  void SetUp() override {
    game::GameManager::Instance().i_CurrentLevel = 11;
    game::GameManager::Instance().i_GameMode = 1;
    engine::PlayerPrefs::SetInt("FIRSTTIME", 0);  // a returning player: the level starts with its briefing
    world.engine().AddSubsystem(std::make_unique<app::DesktopControls>());
    const auto error = world.LoadSceneFile(engine::SourceDir() / "content/scenes/Gameplay.scene.json");
    ASSERT_FALSE(error) << *error;
    world.Step(2);
    world.Key(KeyCode::Return);  // the briefing's OK
  }
  GameObject* ById(std::string_view id) { return engine::SceneManager::Current()->FindById(id); }
  bool Shown(std::string_view id) { return ById(id)->activeInHierarchy(); }
  float Lever() { return ById("lever")->GetComponent<engine::Slider>()->value(); }
  /// Puts the ship just short of the pier's line, heading up the river, and sails it across at half ahead.
  void SailIntoThePier() {
    GameObject* ship = ById("ship");
    const Vector3 pier = ById("l11Pier")->transform().position();
    ship->transform().SetPosition(Vector3(pier.x + 14, 32.53f, pier.z));
    world.Key(KeyCode::W);
    world.Key(KeyCode::W);
    world.StepSeconds(3);
  }

  engine::TestWorld world{game::Register};
};

TEST_F(HandoverRun, ThePierStopsTheShipAndAfterTheFadeTheLaunchIsDrivenUpTheChannel) {
  SailIntoThePier();
  game::GameManager& g = game::GameManager::Instance();
  EXPECT_TRUE(ById("ship")->GetComponent<engine::Rigidbody>()->isKinematic());
  EXPECT_FALSE(Shown("l11Pier"));  // the line and its mark are gone
  EXPECT_FALSE(Shown("boatShip"));
  // Fade out (1.5 s and 1 s of black), fade in (1 s), the hand-over scene (4 s).
  world.StepSeconds(8);
  EXPECT_FALSE(Shown("ship"));
  ASSERT_TRUE(Shown("boatShip"));
  EXPECT_EQ(g.cars, 1);
  EXPECT_EQ(g.i, 1);
  const Vector3 dock = ById("l11Dock")->transform().position();
  // At the channel's mouth, already under way at the notch the ship was left at.
  EXPECT_LT((ById("boatShip")->transform().position() - dock).magnitude(), 12);
  for (const char* arrow : {"l11Arrow1", "l11Arrow2", "l11Arrow3"}) EXPECT_TRUE(Shown(arrow)) << arrow;
  EXPECT_TRUE(Shown("l11GoalMarker"));
  EXPECT_FALSE(engine::AudioListener::pause());
  EXPECT_EQ(ById("map")->GetComponent<engine::MiniMap>()->target.get(), ById("boatShip"));
  // The lever drives the launch: up the channel (world -x) at full ahead, and the middle notch stops it.
  for (int k = 0; k < 3; ++k) world.Key(KeyCode::W);
  EXPECT_EQ(Lever(), 0.75f);
  const Vector3 start = ById("boatShip")->transform().position();
  world.StepSeconds(4);
  const Vector3 moved = ById("boatShip")->transform().position() - start;
  EXPECT_LT(moved.x, -20);
  for (int k = 0; k < 3; ++k) world.Key(KeyCode::S);
  EXPECT_EQ(Lever(), 0.35f);
  world.Step(2);
  EXPECT_LT(ById("boatShip")->GetComponent<engine::CarController>()->speed(), 0.5f);
}

TEST_F(HandoverRun, TheLaunchMooredAtTheBoathouseWinsTooWithSevenSecondsMore) {
  SailIntoThePier();
  world.StepSeconds(8);
  world.Key(KeyCode::S);  // back to the middle notch: the launch lies still
  world.Key(KeyCode::S);
  ASSERT_EQ(Lever(), 0.35f);
  GameObject* launch = ById("boatShip");
  GameObject* bay = ById("l11Bay");
  launch->transform().SetPosition(bay->transform().position());
  launch->transform().SetRotation(engine::Quaternion::Euler(0, 270, 0));
  game::GameManager& g = game::GameManager::Instance();
  const float timer = g.timer;
  world.StepSeconds(1);
  world.StepSeconds(3);
  // Moored: the bar has filled, the launch is made fast; the result is still to come.
  EXPECT_TRUE(launch->GetComponent<engine::Rigidbody>()->isKinematic());
  EXPECT_FALSE(game::GameController::instance->win);
  EXPECT_FALSE(g.gamewin);
  world.StepSeconds(6);
  EXPECT_TRUE(game::GameController::instance->win);
  EXPECT_EQ(ById("levelCompleteDialog")->transform().localPosition().y, 0);
  EXPECT_GT(g.timer, timer - 10 + 6);  // the seven seconds the mooring gave
}

}  // namespace

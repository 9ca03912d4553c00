#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/SourceTree.h"
#include "engine/testing/TestWorld.h"
#include "game/register.h"
#include "game/state/GameManager.h"

namespace {

// Every level lays its river at the same height in the same place, so the water of a level that is not played
// must take no part in any physics step: were it there for the first one, the ship would be carried by
// fifteen rivers at once and jump out of the water as the level begins.
class LevelStart : public ::testing::TestWithParam<int> {};

TEST_P(LevelStart, TheShipRestsOnItsOwnLevelsWaterFromTheFirstStep) {
  const int level = GetParam();
  engine::TestWorld world{game::Register};
  game::GameManager::Instance().i_CurrentLevel = level;
  game::GameManager::Instance().i_GameMode = 1;
  engine::PlayerPrefs::SetInt("FIRSTTIME", 0);  // a returning player: the level starts with its briefing
  const auto error = world.LoadSceneFile(engine::SourceDir() / "content/scenes/Gameplay.scene.json");
  ASSERT_FALSE(error) << *error;
  engine::GameObject* ship = engine::GameObject::Find("Ship");
  ASSERT_NE(ship, nullptr);
  const float resting = ship->transform().position().y;
  for (int frame = 1; frame <= 3; ++frame) {
    world.Step(1, 1.0f / 30.0f);
    EXPECT_NEAR(ship->transform().position().y, resting, 0.012f) << "level " << level << ", frame " << frame;
  }
}

INSTANTIATE_TEST_SUITE_P(ShipLevels, LevelStart, ::testing::Values(1, 2, 7),
                         [](const auto& info) { return "Level" + std::to_string(info.param); });

}  // namespace

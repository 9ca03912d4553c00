#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/SourceTree.h"
#include "engine/testing/TestWorld.h"
#include "game/register.h"
#include "game/state/GameManager.h"

namespace {

/// The tweened props the levels place, seen moving in the real gameplay scene as each level starts.
struct PropCase {
  int level;
  const char* object;
  int axis;        // 0 x, 1 y, 2 z of the local position
  double seconds;  // how long the level runs before we look
  float lowest;    // the range the coordinate keeps to over that time
  float highest;
  float endsNear;  // where it is at the end
  float tolerance;
};

constexpr PropCase kProps[] = {
    // The towpath walker strolls downstream at a metre a second.
    {.level = 1,
     .object = "Walker",
     .axis = 2,
     .seconds = 10,
     .lowest = 0,
     .highest = 10.2f,
     .endsNear = 10,
     .tolerance = 0.25f},
    // The lost crate settles into the water three millimetres a second.
    {.level = 2,
     .object = "LostCrate",
     .axis = 1,
     .seconds = 10,
     .lowest = 0.46f,
     .highest = 0.5f,
     .endsNear = 0.47f,
     .tolerance = 0.005f},
    // The pontoon bobs between half a metre and 1.45 m below its mooring, pausing before each rise.
    {.level = 3,
     .object = "Pontoon",
     .axis = 1,
     .seconds = 6,
     .lowest = -1.45f,
     .highest = 0,
     .endsNear = -1,
     .tolerance = 0.5f},
};

class LevelProps : public ::testing::TestWithParam<PropCase> {};

TEST_P(LevelProps, MoveAsTheirMoverSaysOnTheirLevel) {
  const PropCase& c = GetParam();
  engine::TestWorld world{game::Register};
  game::GameManager::Instance().i_CurrentLevel = c.level;
  game::GameManager::Instance().i_GameMode = 1;
  engine::PlayerPrefs::SetInt("FIRSTTIME", 0);  // a returning player: the level starts with its briefing
  const auto error = world.LoadSceneFile(engine::SourceDir() / "content/scenes/Gameplay.scene.json");
  ASSERT_FALSE(error) << *error;
  world.Step(1);
  engine::GameObject* prop = engine::GameObject::Find(c.object);
  ASSERT_NE(prop, nullptr) << c.object << " is not on level " << c.level;
  float low = prop->transform().localPosition()[c.axis];
  float high = low;
  const int frames = static_cast<int>(c.seconds * 60);
  for (int k = 0; k < frames; ++k) {
    world.Step(1);
    const float v = prop->transform().localPosition()[c.axis];
    low = std::min(low, v);
    high = std::max(high, v);
  }
  EXPECT_GE(low, c.lowest - 0.01f) << c.object;
  EXPECT_LE(high, c.highest + 0.01f) << c.object;
  EXPECT_LT(low, high) << c.object << " never moved";
  EXPECT_NEAR(prop->transform().localPosition()[c.axis], c.endsNear, c.tolerance) << c.object;
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelProps, ::testing::ValuesIn(kProps),
                         [](const auto& info) { return std::string(info.param.object); });

}  // namespace

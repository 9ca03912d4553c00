#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "SceneTestTypes.h"
#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/TestWorld.h"

namespace engine::test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using Journal = std::vector<std::string>;

// Two levels of a gameplay scene: roots that a controller finds by name and hides at once, their content
// made with the scene but asleep until the level is shown.
constexpr const char* kLevels = R"({
  "name": "Levels",
  "lazy": ["one", "two"],
  "objects": [
    {"name": "Level1", "id": "one", "components": [{"type": "Tracker", "label": "root1"}],
     "children": [
       {"name": "Buoy1", "id": "buoy1", "components": [{"type": "Tracker", "label": "buoy1"}],
        "children": [{"name": "Lamp1", "components": [{"type": "Tracker", "label": "lamp1"}]}]}]},
    {"name": "Level2", "id": "two",
     "children": [
       {"name": "Rock2", "transform": {"position": [0, 0, 10]},
        "components": [{"type": "BoxCollider"}, {"type": "Tracker", "label": "rock2"}]}]},
    {"name": "Hud", "components": [{"type": "Tracker", "label": "hud", "target": "@buoy1"}]}
  ]})";

class LazyChildren : public ::testing::Test {
 protected:
  void SetUp() override {
    Tracker::journal.clear();
    ASSERT_EQ(world.LoadSceneText(kLevels), std::nullopt);
  }
  Journal Take() { return std::exchange(Tracker::journal, {}); }
  GameObject* ById(std::string_view id) { return SceneManager::Current()->FindById(id); }
  bool RockInTheWay() {
    RaycastHit hit;
    return Physics::Raycast(Vector3(0, 0, 0), Vector3(0, 0, 1), hit, 50.0f);
  }
  TestWorld world{RegisterSceneTestTypes};
};

// The roots are there and active, as a controller finding them by name needs; what lies below them is made
// (references to it hold) but gets no hook (its colliders none either) and is not found.
TEST_F(LazyChildren, TheRootsAreActiveAndTheirContentMadeButAsleep) {
  EXPECT_THAT(Take(),
              ElementsAre("root1.Awake(-,-)", "root1.OnEnable", "hud.Awake(Buoy1,-)", "hud.OnEnable"));
  GameObject* level1 = GameObject::Find("Level1");
  ASSERT_NE(level1, nullptr);
  EXPECT_TRUE(level1->activeInHierarchy());
  EXPECT_TRUE(level1->childrenAsleep());
  ASSERT_NE(ById("buoy1"), nullptr);
  EXPECT_TRUE(ById("buoy1")->activeSelf());
  EXPECT_FALSE(ById("buoy1")->activeInHierarchy());
  EXPECT_EQ(GameObject::Find("Buoy1"), nullptr);
  EXPECT_EQ(GameObject::Find("Rock2"), nullptr);
}

// Hidden in the first frame and then shown, a level wakes when shown, once; the one left hidden sleeps on.
TEST_F(LazyChildren, ALevelHiddenAndShownAgainWakesWhenShown) {
  Take();
  GameObject::Find("Level1")->SetActive(false);
  GameObject::Find("Level2")->SetActive(false);
  world.Step(2);
  EXPECT_THAT(Take(), ElementsAre("root1.OnDisable", "hud.Start"));
  EXPECT_TRUE(ById("one")->childrenAsleep());
  ById("two")->SetActive(true);
  EXPECT_THAT(Take(), ElementsAre("rock2.Awake(-,-)", "rock2.OnEnable"));
  EXPECT_NE(GameObject::Find("Rock2"), nullptr);
  world.Step(1);
  EXPECT_TRUE(RockInTheWay());
  EXPECT_THAT(Take(), ElementsAre("rock2.Start"));
  // Hiding and showing it again is an ordinary switch.
  ById("two")->SetActive(false);
  ById("two")->SetActive(true);
  EXPECT_THAT(Take(), ElementsAre("rock2.OnDisable", "rock2.OnEnable"));
  EXPECT_TRUE(ById("one")->childrenAsleep());
  EXPECT_EQ(GameObject::Find("Buoy1"), nullptr);
}

// Showing a root that is still shown wakes it at once; what the first frame leaves shown wakes at its end, so
// a scene whose levels nobody hides still shows them all.
TEST_F(LazyChildren, WhatTheFirstFrameLeavesShownWakesAtItsEnd) {
  Take();
  ById("one")->SetActive(true);
  EXPECT_THAT(Take(),
              ElementsAre("buoy1.Awake(-,-)", "buoy1.OnEnable", "lamp1.Awake(-,-)", "lamp1.OnEnable"));
  EXPECT_TRUE(ById("two")->childrenAsleep());
  world.Step(1);
  EXPECT_FALSE(ById("two")->childrenAsleep());
  EXPECT_NE(GameObject::Find("Rock2"), nullptr);
  world.Step(1);
  EXPECT_TRUE(RockInTheWay());
}

// An object hidden below a sleeping root keeps its own switch when the root wakes.
TEST(LazyChildrenLoad, AnInactiveChildStaysInactiveWhenItsRootWakes) {
  Tracker::journal.clear();
  TestWorld world{RegisterSceneTestTypes};
  ASSERT_EQ(world.LoadSceneText(R"({"lazy": ["root"], "objects": [{"name": "Root", "id": "root", "children": [
      {"name": "Off", "active": false, "components": [{"type": "Tracker", "label": "off"}]},
      {"name": "On", "components": [{"type": "Tracker", "label": "on"}]}]}]})"),
            std::nullopt);
  world.Step(1);
  EXPECT_THAT(Tracker::journal, ElementsAre("on.Awake(-,-)", "on.OnEnable"));
  EXPECT_EQ(GameObject::Find("Off"), nullptr);
}

TEST(LazyChildrenLoad, TheListMustNameObjectsOfTheScene) {
  const std::pair<const char*, const char*> cases[] = {
      {R"({"lazy": "root", "objects": [{"name": "Root", "id": "root"}]})",
       "scene '<text>': /lazy: expected an array of object ids"},
      {R"({"lazy": ["root", 3], "objects": [{"name": "Root", "id": "root"}]})",
       "scene '<text>': /lazy/1: expected an object id, got number"},
      {R"({"lazy": ["root", "ghost"], "objects": [{"name": "Root", "id": "root"}]})",
       "scene '<text>': /lazy/1: no object with id 'ghost'"},
  };
  TestWorld world{RegisterSceneTestTypes};
  for (const auto& [text, message] : cases) {
    const auto error = world.LoadSceneText(text);
    ASSERT_TRUE(error) << text;
    EXPECT_THAT(*error, HasSubstr(message));
  }
}

// A scene saved while a level still sleeps names it again, so the saved scene loads the same way.
TEST_F(LazyChildren, ASavedSceneKeepsTheSleepingRoots) {
  ById("one")->SetActive(true);
  const nlohmann::json saved = SceneManager::Current()->SaveScene();
  ASSERT_TRUE(saved.contains("lazy")) << saved.dump();
  EXPECT_EQ(saved["lazy"], nlohmann::json::array({"two"}));
}

}  // namespace
}  // namespace engine::test

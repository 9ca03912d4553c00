#include <gtest/gtest.h>

#include <string>

#include "engine/testing/TestWorld.h"
#include "game/motion/ArrowFocus.h"
#include "game/motion/ArrowHandler.h"
#include "game/motion/ArrowLookAt.h"
#include "game/motion/LapPointer.h"
#include "game/motion/LevelPointers.h"
#include "game/motion/arrowmove.h"
#include "game/motion/arrrows.h"
#include "game/register.h"
#include "game/state/GameManager.h"

namespace game::test {
namespace {

using engine::GameObject;
using engine::Vector3;

constexpr float kDt = 1.0f / 60.0f;

class Pointers : public ::testing::Test {
 protected:
  void SetUp() override {
    GameManager& g = state();
    g.i_GameMode = 1;
    g.b_IsTimeEnable = true;
    g.i = 1;
  }
  GameManager& state() { return GameManager::Instance(); }
  /// An object named `name` at `at`.
  GameObject* Place(const std::string& name, Vector3 at) {
    GameObject* o = world.Create(name);
    o->transform().SetPosition(at);
    return o;
  }
  /// Whether `pointer` faces `goal` (to within a small angle).
  static bool Faces(const GameObject* pointer, const GameObject* goal) {
    const Vector3 to = (goal->transform().position() - pointer->transform().position()).normalized();
    return Vector3::Dot(pointer->transform().forward(), to) > 0.9999f;
  }
  engine::TestWorld world{Register};
};

TEST_F(Pointers, HandlerTableNamesThePointerAndTheGoalByLevelAndStage) {
  const struct {
    int level, stage;
    const char* pointer;
    const char* goal;
  } cases[] = {
      {1, 1, "1", "Collider1"},
      {2, 1, "1", "Collider2"},
      {3, 2, "1", "Level3"},
      {7, 3, "1", "Level7"},
      {8, 1, "1", "Level8"},
      {8, 2, "1", "Collider81"},
      {8, 3, "1", "Collider82"},
      {8, 0, "1", "Collider82"},
      {8, 7, "1", "Collider82"},
      {9, 1, "Arrow", "Collider13"},
      {9, 2, "Arrow", "Collider14"},
      {9, 3, "Arrow", "Collider15"},
      {9, 4, "Arrow", "Collider16"},
      {9, -1, "Arrow", "Collider16"},
      {10, 2, "Arrow", "Collider17"},
      {11, 1, "1", "Pier11"},
      {15, 1, "", ""},
      {0, 1, "", ""},
  };
  for (const auto& c : cases) {
    const ArrowHandler::Names n = ArrowHandler::For(c.level, c.stage);
    EXPECT_EQ(n.pointer, c.pointer) << "level " << c.level << " stage " << c.stage;
    EXPECT_EQ(n.goal, c.goal) << "level " << c.level << " stage " << c.stage;
  }
}

// Level 6 is driven in the truck's control set throughout: its pointer follows the mission stage instead.
TEST_F(Pointers, TheTruckLevelsPointerFollowsTheMissionStageNotTheControlSet) {
  const struct {
    int controlSet, missionStage;
    const char* goal;
  } cases[] = {
      {2, 1, "Collider6"}, {2, 2, "ParkingPoint6"}, {1, 2, "ParkingPoint6"}, {2, 5, "ParkingPoint6"}};
  for (const auto& c : cases) {
    const ArrowHandler::Names n = ArrowHandler::For(6, c.controlSet, c.missionStage);
    EXPECT_EQ(n.pointer, "1");
    EXPECT_EQ(n.goal, c.goal) << "set " << c.controlSet << " stage " << c.missionStage;
  }
  // The other levels ignore the mission stage.
  EXPECT_EQ(ArrowHandler::For(8, 2, 1).goal, "Collider81");
}

TEST_F(Pointers, HandlerTurnsThePointerOnlyWhileTheLevelRuns) {
  state().i_CurrentLevel = 8;
  GameObject* pointer = Place("1", {0, 0, 0});
  GameObject* level8 = Place("Level8", {0, 0, 50});
  GameObject* tow = Place("Collider81", {50, 0, 0});
  GameObject* hook = Place("Collider82", {-50, 0, 0});
  world.Create("Handler")->AddComponent<ArrowHandler>()->arrow = pointer;
  world.Step();
  EXPECT_TRUE(Faces(pointer, level8));
  state().i = 2;
  world.Step();
  EXPECT_TRUE(Faces(pointer, tow));
  state().i = 3;
  world.Step();
  EXPECT_TRUE(Faces(pointer, hook));

  // The pointer keeps its last direction while the countdown stands, in the free mode, and while hidden.
  state().i = 2;
  state().b_IsTimeEnable = false;
  world.Step();
  EXPECT_TRUE(Faces(pointer, hook));
  state().b_IsTimeEnable = true;
  state().i_GameMode = 2;
  world.Step();
  EXPECT_TRUE(Faces(pointer, hook));
  state().i_GameMode = 1;
  pointer->SetActive(false);
  world.Step();
  pointer->SetActive(true);
  EXPECT_TRUE(Faces(pointer, hook));
  world.Step();
  EXPECT_TRUE(Faces(pointer, tow));

  // A goal that is not in the scene leaves the pointer as it was.
  tow->SetActive(false);
  state().i = 1;
  level8->SetActive(false);
  world.Step();
  EXPECT_TRUE(Faces(pointer, tow));
}

// The handler keeps the pointer and goal it found: it follows a goal that moves, goes over to another object
// of the goal's name once the one it had is hidden or gone, and looks again when the stage names another
// goal.
TEST_F(Pointers, HandlerFollowsTheGoalItFoundAndTheOneShownOfItsName) {
  state().i_CurrentLevel = 8;
  GameObject* pointer = Place("1", {0, 0, 0});
  GameObject* first = Place("Level8", {0, 0, 50});
  world.Create("Handler")->AddComponent<ArrowHandler>()->arrow = pointer;
  world.Step();
  EXPECT_TRUE(Faces(pointer, first));
  first->transform().SetPosition({40, 0, 40});
  world.Step();
  EXPECT_TRUE(Faces(pointer, first));
  GameObject* second = Place("Level8", {-40, 0, 10});
  first->SetActive(false);
  world.Step();
  EXPECT_TRUE(Faces(pointer, second));
  first->SetActive(true);
  engine::Destroy(second);
  world.Step(2);
  EXPECT_TRUE(Faces(pointer, first));
  GameObject* tow = Place("Collider81", {0, 0, -60});
  state().i = 2;
  world.Step();
  EXPECT_TRUE(Faces(pointer, tow));
}

// A craft's own pointer faces its point wherever either goes, and keeps its last direction once the point is
// gone.
TEST_F(Pointers, LookAtPointerFacesItsPointWhileItExists) {
  GameObject* craft = Place("Bike", {0, 0, 0});
  GameObject* pointer = world.Create("ParkPointer", craft);
  GameObject* bay = Place("Bay", {30, 0, 0});
  pointer->AddComponent<ArrowLookAt>()->point = bay;
  world.Step();
  EXPECT_TRUE(Faces(pointer, bay));
  craft->transform().SetPosition({30, 0, -40});
  world.Step();
  EXPECT_TRUE(Faces(pointer, bay));
  const Vector3 last = pointer->transform().forward();
  engine::Destroy(bay);
  world.Step(2);
  craft->transform().SetPosition({-50, 0, 0});
  world.Step();
  EXPECT_NEAR(Vector3::Dot(pointer->transform().forward(), last), 1, 1e-5f);
}

TEST_F(Pointers, HandlerOnLevelNineUsesTheArrowPointer) {
  state().i_CurrentLevel = 9;
  GameObject* one = Place("1", {0, 0, 0});
  GameObject* arrow = Place("Arrow", {0, 0, 0});
  GameObject* goal = Place("Collider14", {30, 0, 30});
  world.Create("Handler")->AddComponent<ArrowHandler>()->arrow = arrow;
  state().i = 2;
  world.Step();
  EXPECT_TRUE(Faces(arrow, goal));
  EXPECT_NEAR(one->transform().forward().z, 1, 1e-6);
}

TEST_F(Pointers, RingPointerFollowsTheRingCountAndStopsAfterTheLast) {
  std::vector<engine::Ref<GameObject>> rings;
  for (int k = 0; k < arrrows::kRings; ++k)
    rings.emplace_back(
        Place("Ring" + std::to_string(k), {std::sin(k * 0.5f) * 40, 0, std::cos(k * 0.5f) * 40}));
  GameObject* first = Place("RingPointer", {0, 0, 0});
  GameObject* second = Place("RingPointer2", {0, 0, 0});
  auto* course = world.Create("Course")->AddComponent<arrrows>();
  course->arrows = rings;
  course->indicat = {first, second};
  for (int count : {0, 1, 5, 16}) {
    state().rings_collected = count;
    world.Step();
    EXPECT_TRUE(Faces(first, rings[static_cast<size_t>(count)].get())) << count;
  }
  state().rings_collected = 17;  // all taken: the pointer stays on the last ring
  world.Step();
  EXPECT_TRUE(Faces(first, rings[16].get()));

  state().indicate = 2;
  state().rings_collected = 3;
  world.Step();
  EXPECT_TRUE(Faces(second, rings[3].get()));
  EXPECT_TRUE(Faces(first, rings[16].get()));
  state().indicate = 3;
  state().rings_collected = 4;
  world.Step();
  EXPECT_TRUE(Faces(second, rings[3].get()));
}

TEST_F(Pointers, FocusTakesTheLevelsIncidentPointOrKeepsItsOwnTarget) {
  for (int level : {1, 4, 10, 12}) {
    SCOPED_TRACE(level);
    state().i_CurrentLevel = level;
    std::vector<engine::Ref<GameObject>> incidents;
    for (int k = 0; k < 10; ++k)
      incidents.emplace_back(Place("Incident" + std::to_string(k), {k * 10.0f - 45, 0, 40}));
    GameObject* own = Place("Crash", {0, 0, -40});
    GameObject* o = Place("Focus", {0, 0, 0});
    auto* focus = o->AddComponent<ArrowFocus>();
    focus->target = own;
    focus->Incident = incidents;
    world.Step();
    EXPECT_EQ(ArrowFocus::instance, focus);
    GameObject* expected = level <= 10 ? incidents[static_cast<size_t>(level - 1)].get() : own;
    EXPECT_EQ(focus->target.get(), expected);
    EXPECT_TRUE(Faces(o, expected));
    engine::Destroy(o);
    engine::Destroy(own);
    for (auto& i : incidents) engine::Destroy(i.get());
    world.Step();
    EXPECT_EQ(ArrowFocus::instance, nullptr);
  }
}

// The lap pointer leads from corner to corner in order: a later corner already near does not skip the one
// before it, and after the last corner it stays on the finish.
TEST_F(Pointers, LapPointerLeadsRoundTheCornersInOrderToTheFinish) {
  GameObject* bike = Place("Bike", {0, 0, 0});
  GameObject* pointer = world.Create("RacePointer", bike);
  pointer->transform().SetLocalPosition({0, 3, 0});
  GameObject* a = Place("CornerA", {0, 0, -100});
  GameObject* b = Place("CornerB", {10, 0, 0});
  GameObject* finish = Place("Finish", {50, 0, 50});
  auto* lap = pointer->AddComponent<LapPointer>();
  lap->points = {a, b, finish};
  lap->reach = 12;
  world.Step(2, kDt);
  EXPECT_EQ(lap->current(), 0u);  // B is within reach already, but A comes first
  EXPECT_TRUE(Faces(pointer, a));
  bike->transform().SetPosition({0, 0, -90});  // 3 up on the pointer: still A's reach on the ground plane
  world.Step(1, kDt);
  EXPECT_EQ(lap->current(), 1u);
  EXPECT_TRUE(Faces(pointer, b));
  bike->transform().SetPosition({10, 0, 5});
  world.Step(1, kDt);
  EXPECT_TRUE(Faces(pointer, finish));
  bike->transform().SetPosition({50, 0, 45});
  world.Step(1, kDt);
  EXPECT_EQ(lap->current(), 2u);
  EXPECT_TRUE(Faces(pointer, finish));
}

TEST_F(Pointers, MarkerRisesAUnitASecondAndSnapsBack) {
  GameObject* marker = Place("Marker", {0, 0, 0});
  marker->AddComponent<arrowmove>();
  world.Step(2, kDt);
  world.StepSeconds(1.5, kDt);
  EXPECT_NEAR(marker->transform().localPosition().y, 1.5, 0.03);
  world.StepSeconds(2.0, kDt);  // past the top at 3 s: back from the bottom
  EXPECT_NEAR(marker->transform().localPosition().y, 0.5, 0.03);
}

TEST_F(Pointers, TheCraftShowsOnlyThePointerItsLevelUses) {
  const struct {
    int level;
    bool one, arrow, twelve;
  } cases[] = {{1, true, false, false},  {8, true, false, false},  {9, false, true, false},
               {10, false, true, false}, {11, true, false, false}, {12, false, false, true},
               {13, false, false, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.level);
    state().i_CurrentLevel = c.level;
    GameObject* holder = world.Create("GoalPointers");
    GameObject* one = world.Create("1", holder);
    GameObject* arrow = world.Create("Arrow", holder);
    GameObject* twelve = world.Create("12", holder);  // the pointer of a level the table leaves out
    holder->AddComponent<LevelPointers>();
    world.Step();
    EXPECT_EQ(one->activeSelf(), c.one);
    EXPECT_EQ(arrow->activeSelf(), c.arrow);
    EXPECT_EQ(twelve->activeSelf(), c.twelve);
    engine::Destroy(holder);
    world.Step();
  }
}

}  // namespace
}  // namespace game::test

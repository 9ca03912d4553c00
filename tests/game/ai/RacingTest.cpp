/*
 * Tests the race scripts: riders that follow a loop of waypoints, the finish line with its ranking
 * and board, the judge that decides the race, and a sorter of child objects. Loop publishes the
 * waypoints through AIpts, and the riders read them from there, so it has to run before a rider is
 * stepped. Riders have no physics body and stay where they are put, so the tests bring about
 * events by placing waypoints within reach, setting the index by hand and counting fixed steps.
 * AIpts and Ranking_list hold static state shared by everything in a race, which is why the
 * ranking is emptied before names are entered.
 */
#include <gtest/gtest.h>

#include "engine/math/Quaternion.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/testing/TestWorld.h"
#include "engine/vehicles/BikeController.h"
#include "game/ai/AIpts.h"
#include "game/ai/BOARD.h"
#include "game/ai/RaceResult.h"
#include "game/ai/Ranking_list.h"
#include "game/ai/SortMyWayZee.h"
#include "game/ai/bikeAI1.h"
#include "game/ai/bikeAIv2.h"
#include "game/ai/collider_to_create_finish_line.h"
#include "game/register.h"
#include "game/state/GameManager.h"

namespace game::test {
namespace {

using engine::GameObject;
using engine::Vector3;

// Step counts in the tests are multiples of this: 150 steps are 2.5 s and 100 steps about 1.67 s.
constexpr float kDt = 1.0f / 60.0f;

class Racing : public ::testing::Test {
 protected:
  /// A loop of waypoints: (x, z, heading, tag) each.
  struct Point {
    // Position on the ground plane, then the yaw in degrees that a rider should have once it has
    // taken this waypoint.
    float x, z, heading;
    const char* tag;
  };
  // Builds the waypoints in index order as "Waypoint0", "Waypoint1" and so on, which some tests
  // look up by name. The last step lets AIpts start and publish the list, so riders made
  // afterwards find it ready.
  void Loop(std::initializer_list<Point> points, float reach = 5, float offset = 7) {
    auto* pts = world.Create("AIPoints")->AddComponent<AIpts>();  // published again when it starts
    int k = 0;
    for (const Point& p : points) {
      GameObject* w = world.Create("Waypoint" + std::to_string(k++));
      w->transform().SetPosition({p.x, 0, p.z});
      w->transform().SetRotation(engine::Quaternion::Euler(0, p.heading, 0));
      w->SetTag(p.tag);
      pts->AI_points_give.emplace_back(w);
    }
    pts->distanceFindFromPoint = reach;
    pts->turnPoints_offset = offset;
    // Equal ends leave a single possible value, so tests can count the steps to a check exactly.
    pts->time_to_recover_MIN = 100;
    pts->time_to_recover_MAX = 100;
    world.Step(1, kDt);
  }
  // Makes a rider with its bike and the given AI script. bike_ refers to the latest rider's bike,
  // so a test that makes a second rider reads the second bike from then on.
  template <typename Ai>
  Ai& Rider(Vector3 at, float yaw) {
    GameObject* r = world.Create("Rider");
    r->transform().SetPosition(at);
    r->transform().SetRotation(engine::Quaternion::Euler(0, yaw, 0));
    bike_ = r->AddComponent<engine::BikeController>();  // no body: it stays where it is put
    return *r->AddComponent<Ai>();
  }
  // Yaw in degrees, read as 0 to 360, so a heading slightly left of zero shows as nearly 360.
  static float Yaw(const engine::Behaviour& b) { return b.transform().eulerAngles().y; }
  engine::BikeController* bike_ = nullptr;
  engine::TestWorld world{Register};
};

// The riders' settings come from the loop, so publishing must come before any rider's start,
// whatever the order of objects in the scene.
TEST_F(Racing, TheLoopIsPublishedBeforeAnyRiderStarts) {
  // The rider comes first in the scene, so it may well start first.
  const auto error = world.LoadSceneText(R"({"name": "Race", "objects": [
      {"name": "Rider", "components": [{"type": "BikeController"}, {"type": "bikeAIv2"}]},
      {"name": "W0", "id": "w0", "transform": {"position": [0, 0, 100]}},
      {"name": "W1", "id": "w1", "tag": "turn_right", "transform": {"position": [50, 0, 100]}},
      {"name": "AIPoints", "components": [{"type": "AIpts", "distanceFindFromPoint": 12,
                                           "AI_points_give": ["@w0", "@w1"]}]}]})");
  ASSERT_FALSE(error) << *error;
  world.Step(1, kDt);
  EXPECT_EQ(AIpts::size, 2);
  auto* rider = engine::GameObject::Find("Rider")->GetComponent<bikeAIv2>();
  // The scene gives 12 to AIpts alone, so finding it on the rider proves the rider read a loop
  // that was already published.
  EXPECT_EQ(rider->distanceFindFromPoint, 12);
  const auto* bike = rider->bikeControl.get();
  ASSERT_NE(bike, nullptr);
  // Throttle and speed limit are held to ranges and not to exact numbers, so a rider may draw
  // different values within them.
  EXPECT_GE(bike->forwardThrottle, 0.68f);
  EXPECT_LE(bike->forwardThrottle, 1.1f);
  EXPECT_GE(bike->forwardSpeedLimit, 35);
  EXPECT_LE(bike->forwardSpeedLimit, 55);
}

// The rider never moves, so each check from the second on finds it stuck. The checks fall 150
// steps apart and alternate: a turn of 80 degrees (30 to 110), then an aim at the waypoint, then
// 80 degrees again. flag_vold goes up by one each time.
TEST_F(Racing, AStuckFirstRiderAlternatesTurningAndReAiming) {
  Loop({{0, 200, 0, "turn_straight"}}, 5, 7);
  auto& rider = Rider<bikeAI1>({0, 0, 0}, 30);
  world.Step(150, kDt);  // the first check: ten units off the reference point, so not stuck
  EXPECT_EQ(rider.flag_vold, 0);
  EXPECT_NEAR(Yaw(rider), 30, 1e-3);
  world.Step(150, kDt);
  EXPECT_EQ(rider.flag_vold, 1);
  EXPECT_NEAR(Yaw(rider), 110, 1e-3);
  world.Step(150, kDt);  // the re-aim: towards the waypoint, give or take the offset
  EXPECT_EQ(rider.flag_vold, 2);
  const float yaw = Yaw(rider);
  // The waypoint is straight ahead at 200 units and the offset is 7, so the aim is off by about 2
  // degrees at most, to either side. A left error reads as nearly 360, hence the two ranges.
  EXPECT_TRUE(yaw < 3 || yaw > 357) << yaw;
  world.Step(150, kDt);
  EXPECT_EQ(rider.flag_vold, 3);
  // Adding 360 before the remainder keeps the difference positive when the yaw has wrapped past
  // zero.
  EXPECT_NEAR(std::fmod(Yaw(rider) - yaw + 360, 360), 80, 1e-2);
}

TEST_F(Racing, AFirstRiderWithNoThrottleIsNeverStuck) {
  Loop({{0, 200, 0, "turn_straight"}});
  auto& rider = Rider<bikeAI1>({0, 0, 0}, 30);
  // One step lets the rider start before the throttle is cleared, so that nothing done at the
  // start can undo the zero.
  world.Step(1, kDt);
  bike_->forwardThrottle = 0;
  // Long enough for four of the 150-step checks, the second of which would already turn a rider
  // with throttle.
  world.Step(600, kDt);
  EXPECT_EQ(rider.flag_vold, 0);
  EXPECT_NEAR(Yaw(rider), 30, 1e-3);
}

// The first waypoint is 3 units away with a reach of 5, so it is passed at once and the index
// moves on. The rider then slows to a throttle of 0.1 and steers by the tag of the waypoint it
// passed, until its yaw meets that waypoint's heading of 90.
TEST_F(Racing, FirstRiderTurnsByTheWaypointsTagAndSnapsStraight) {
  const struct {
    const char* tag;
    float steering;
  } cases[] = {{"turn_left", -1}, {"turn_right", 1}, {"turn_straight", 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.tag);
    Loop({{0, 3, 90, c.tag}, {100, 3, 0, "turn_straight"}});
    auto& rider = Rider<bikeAI1>({0, 0, 0}, 0);
    world.Step(5, kDt);
    EXPECT_EQ(rider.index, 1);
    EXPECT_TRUE(rider.check_direction);
    EXPECT_FLOAT_EQ(bike_->forwardThrottle, 0.1f);
    EXPECT_EQ(bike_->steering, c.steering);
    // The rider has no body to turn it, so the test turns it by hand: 90.3 is 0.3 off, close
    // enough to end the turn and be set to exactly 90.
    rider.transform().SetRotation(engine::Quaternion::Euler(0, 90.3f, 0));  // within half a degree of 90
    world.Step(1, kDt);
    EXPECT_FALSE(rider.check_direction);
    EXPECT_EQ(bike_->steering, 0);
    EXPECT_NEAR(Yaw(rider), 90, 1e-3);
    EXPECT_FLOAT_EQ(bike_->forwardThrottle, 0.8f);
    // The throttle comes back in stages: 0.8 when the turn ends, then 0.9 after about a third of a
    // second.
    world.StepSeconds(0.35, kDt);
    EXPECT_FLOAT_EQ(bike_->forwardThrottle, 0.9f);
    // The next round makes its own rider and AIPoints, so this round's are destroyed and a step is
    // run before they are replaced.
    for (auto* o : engine::GameObject::FindGameObjectsWithTag(c.tag)) engine::Destroy(o);
    engine::Destroy(&rider.gameObject());
    engine::Destroy(engine::GameObject::Find("AIPoints"));
    world.Step(1, kDt);
  }
}

TEST_F(Racing, PassingTheLastWaypointWrapsToTheFirst) {
  Loop({{0, 500, 0, "turn_straight"}, {0, 3, 270, "turn_straight"}});
  auto& rider = Rider<bikeAI1>({0, 0, 0}, 0);
  // Starts at the last waypoint, which is within reach. Waypoint 0 is 500 units off, so after the
  // wrap the index stays at 0.
  rider.index = 1;
  world.Step(5, kDt);
  EXPECT_EQ(rider.index, 0);
  rider.transform().SetRotation(engine::Quaternion::Euler(0, 270, 0));
  world.Step(1, kDt);
  EXPECT_FALSE(rider.check_direction);  // aligned with the last waypoint's heading
}

// This rider steers by the sign of its own yaw minus the waypoint's heading, and not by the tag: a
// negative difference gives 1 and a positive one -1.
TEST_F(Racing, SecondRiderSteersByTheHeadingDifferenceTheLongWayToo) {
  Loop({{0, 500, 0, "turn_straight"}, {0, 3, 10, "turn_straight"}, {0, 900, 0, "turn_straight"}});
  auto& rider = Rider<bikeAIv2>({0, 0, 0}, 0);  // 0 - 10 = -10: steers right
  rider.index = 1;
  world.Step(5, kDt);
  EXPECT_EQ(rider.index, 2);
  EXPECT_EQ(bike_->steering, 1);
  engine::Destroy(&rider.gameObject());
  world.Step(1, kDt);
  auto& other = Rider<bikeAIv2>({0, 0, 0}, 0);
  engine::GameObject::Find("Waypoint1")->transform().SetRotation(engine::Quaternion::Euler(0, 10, 0));
  other.transform().SetRotation(engine::Quaternion::Euler(0, 360 - 0.0f, 0));
  other.index = 1;
  // With the waypoint at 0.5 and the rider at 350.5 the difference is +350, so it steers left
  // (-1), although a right turn of 10 degrees would reach the heading. The raw difference is not
  // wrapped.
  AIpts::Point(1)->transform().SetRotation(engine::Quaternion::Euler(0, 0.5f, 0));
  other.transform().SetRotation(engine::Quaternion::Euler(0, 350.5f, 0));  // 350 degrees the other way
  world.Step(5, kDt);
  EXPECT_EQ(bike_->steering, -1);
}

// Checks come 100 steps apart here, and a stuck rider swings back by 90 degrees, from 120 to 30.
TEST_F(Racing, SecondRiderTurnsBackWhenStuck) {
  Loop({{0, 500, 0, "turn_straight"}});
  auto& rider = Rider<bikeAIv2>({0, 0, 0}, 120);
  world.Step(100, kDt);  // ten units from the reference: not stuck, the reference moves here
  EXPECT_NEAR(Yaw(rider), 120, 1e-3);
  world.Step(100, kDt);
  EXPECT_NEAR(Yaw(rider), 30, 1e-3);
}

// Crossings are made by calling OnTriggerEnter directly, with no physics involved. No step runs
// between a crossing and the checks, so the effect, the ranking and the board must all be up to
// date when the call returns.
TEST_F(Racing, FinishLineCountsRidersMovesTheEffectAndRanksThemOnce) {
  GameObject* fx = world.Create("FXinish");
  GameObject* shine = world.Create("Shine", fx);
  auto* shineRenderer = shine->AddComponent<engine::MeshRenderer>();
  // Starts hidden so the test can tell who reveals it: the riders' crossings leave it off, the
  // player's turns it on.
  shineRenderer->SetEnabled(false);
  GameObject* finish0 = world.Create("finish0");
  finish0->transform().SetPosition({5, 1, 7});
  finish0->transform().SetRotation(engine::Quaternion::Euler(0, 45, 0));
  GameObject* board = world.Create("RankingBoard");
  // The board's lines are found by name, "rank1" to "rank8" and "name1" to "name8", each with a
  // text of its own.
  for (int k = 1; k <= 8; ++k) {
    world.Create("rank" + std::to_string(k), board)->AddComponent<engine::TextMesh>();
    world.Create("name" + std::to_string(k), board)->AddComponent<engine::TextMesh>();
  }
  auto* shown = board->AddComponent<BOARD>();
  world.Create("AIPoints")->AddComponent<AIpts>();  // a new race: the ranking starts empty
  auto* line = world.Create("FinishLine")->AddComponent<collider_to_create_finish_line>();
  // Makes an object with the given tag and returns its collider, which is what the finish line is
  // handed. The tag decides the treatment: "collider_bike" for riders, "myCar" for the player.
  auto rider = [&](const char* name, const char* tag) -> engine::Collider& {
    GameObject* r = world.Create(name);
    r->SetTag(tag);
    return *r->AddComponent<engine::BoxCollider>();
  };
  world.Step(1, kDt);
  auto text = [](const char* name) {
    return engine::GameObject::Find(name)->GetComponent<engine::TextMesh>()->text;
  };
  EXPECT_EQ(text("rank1"), "1.");  // nobody ranked yet: the ranks with empty names
  EXPECT_EQ(text("name1"), "");
  EXPECT_EQ(text("rank8"), "8.");

  engine::Collider& red = rider("RedRider", "collider_bike");
  engine::Collider& blue = rider("BlueRider", "collider_bike");
  line->OnTriggerEnter(blue);
  line->OnTriggerEnter(red);
  line->OnTriggerEnter(blue);  // a second lap: counted, not ranked again
  // Three rider crossings were made, two of them by BlueRider, so the count is 3 while the ranking
  // holds two names.
  EXPECT_EQ(line->rank, 3);
  EXPECT_FALSE(line->once);
  EXPECT_EQ(fx->transform().position(), Vector3(5, 1, 7));
  EXPECT_EQ(Ranking_list::NAMES_[0], "BlueRider");
  EXPECT_EQ(Ranking_list::NAMES_[1], "RedRider");
  EXPECT_FALSE(Ranking_list::NAMES_[2]);
  EXPECT_EQ(text("name1"), "BlueRider");
  EXPECT_EQ(text("rank2"), "2.");
  EXPECT_EQ(text("name2"), "RedRider");
  EXPECT_EQ(shown->NAMES_[1], "RedRider");

  EXPECT_FALSE(shineRenderer->enabled());
  engine::Collider& player = rider("Player", "myCar");
  line->OnTriggerEnter(player);
  line->OnTriggerEnter(player);
  EXPECT_TRUE(shineRenderer->enabled());
  EXPECT_FALSE(line->second);
  EXPECT_EQ(line->rank, 3);  // the player's bike is ranked, once, but not counted among the riders
  EXPECT_EQ(Ranking_list::NAMES_[2], "Player");
  EXPECT_FALSE(Ranking_list::NAMES_[3]);
  EXPECT_EQ(text("name3"), "Player");
}

// The race is the player's once its bike is across the line while a rider is still out; with every rider
// home first it is lost. Decided once, by the ranking as the finish line writes it.
TEST(RaceJudge, DecidesOnceByThePlayersPlaceAmongTheRiders) {
  // The names in the order they cross, and the verdict expected once they are all entered.
  struct Case {
    std::vector<const char*> ranking;
    bool decided, won;
  };
  const Case cases[] = {
      {{}, false, false},
      {{"R1", "R2"}, false, false},
      {{"You"}, true, true},
      {{"R1", "R2", "R3", "You", "R4"}, true, true},
      {{"R1", "R2", "R3", "R4"}, true, false},
      {{"R1", "R2", "R3", "R4", "You"}, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ranking.size());
    engine::TestWorld w{Register};
    GameManager::Instance().i_CurrentLevel = 14;
    // The ranking is static and outlives each round's world, so names from the previous case would
    // otherwise count in this one.
    Ranking_list::Clear();
    GameObject* you = w.Create("You");
    GameObject* parking = w.Create("Parking");
    // Parking starts off and the pointer on, the reverse of what a win leaves, so a swap of both
    // can only come from the judge.
    parking->SetActive(false);
    GameObject* racePointer = w.Create("RacePointer");
    auto* judge = w.Create("RaceJudge")->AddComponent<RaceResult>();
    judge->player = you;
    // With four riders, R1, R2, R3, You is still a win because R4 is out; R1 to R4 without the
    // player is a loss.
    judge->riders = 4;
    judge->open = {parking};
    judge->close = {racePointer};
    w.Step(1, kDt);
    for (const char* name : c.ranking) Ranking_list::Enter(name);
    w.Step(2, kDt);
    EXPECT_EQ(judge->decided(), c.decided);
    EXPECT_EQ(judge->won(), c.won);
    // An undecided race looks like a lost one here: parking stays shut and the pointer stays on.
    // The gameover check below tells them apart.
    EXPECT_EQ(parking->activeSelf(), c.won);
    EXPECT_EQ(racePointer->activeSelf(), !c.won);
    EXPECT_EQ(GameManager::Instance().gameover, c.decided && !c.won);
    // Decided for good: a later crossing changes nothing.
    Ranking_list::Enter("You");
    for (const char* name : {"R1", "R2", "R3", "R4"}) Ranking_list::Enter(name);
    w.Step(1, kDt);
    // An undecided race may well be settled by the names just entered, so the verdict is compared
    // only where one already stood.
    if (c.decided) {
      EXPECT_EQ(judge->won(), c.won);
    }
  }
}

// Names are ordered by character code, so capitals come before small letters and "Bcd" precedes
// "abc". "Abb" and "Abc" differ in the third character, the last one compared. "1st rider" starts
// with a digit and stays with its old parent.
TEST_F(Racing, SorterOrdersByTheFirstThreeCharactersAndLeavesOthers) {
  GameObject* target = world.Create("RANDOMT");
  GameObject* from = world.Create("Riders");
  for (const char* name : {"Bcd rider", "Abc rider", "abc rider", "1st rider", "Abb rider"})
    world.Create(name, from);
  GameObject* sorter = world.Create("Sorter");
  for (int k = 0; k < 5; ++k) world.Create("Slot" + std::to_string(k), sorter);
  sorter->AddComponent<SortMyWayZee>()->fromThis = from;
  // The move happens 5 s after the start: nothing at 4.9 s, done by 5.1 s.
  world.StepSeconds(4.9, kDt);
  EXPECT_EQ(target->transform().childCount(), 0);
  world.StepSeconds(0.2, kDt);
  std::vector<std::string> order;
  for (int k = 0; k < target->transform().childCount(); ++k)
    order.push_back(target->transform().GetChild(k)->gameObject().name());
  EXPECT_EQ(order, (std::vector<std::string>{"Abb rider", "Abc rider", "Bcd rider", "abc rider"}));
  ASSERT_EQ(from->transform().childCount(), 1);
  EXPECT_EQ(from->transform().GetChild(0)->gameObject().name(), "1st rider");
}

}  // namespace
}  // namespace game::test

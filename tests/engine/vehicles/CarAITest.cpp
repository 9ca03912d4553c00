/*
 * Lets a computer-driven car follow lists of waypoint objects and checks the order, the stop at
 * the end and the looping. Progress is read from reachedCount(), polled after each frame, with a
 * time limit on the loop so that a lost car fails the checks after it.
 */
#include <vector>

#include "VehicleKit.h"
#include "engine/vehicles/CarAI.h"

namespace engine::test {
namespace {

class CarAITest : public VehicleTest {
 protected:
  GameObject* Waypoint(const std::string& name, Vector3 p) {
    GameObject* w = world.Create(name);
    w->transform().SetPosition(p);
    return w;
  }
};

TEST_F(CarAITest, ReachesItsWaypointsInOrderThenStops) {
  Ground();
  Pedals();
  // The player holds the brake: the computer car must not be driven by the on-screen pedals.
  brake->pressed = true;
  CarController* car = Craft("Rival", {}, CraftKind::Land);
  car->maxspeed = 35;
  auto* ai = car->gameObject().AddComponent<CarAI>();
  const std::vector<Vector3> route{{0, 0, 60}, {50, 0, 90}, {80, 0, 40}, {30, 0, 0}};
  for (size_t i = 0; i < route.size(); ++i)
    ai->waypoints.push_back(Waypoint("W" + std::to_string(i), route[i]));
  ai->loop = false;
  ai->reachDistance = 5;

  std::vector<int> order;
  int lastReached = 0;
  for (int f = 0; f < FramesFor(90) && !ai->finished(); ++f) {
    Frames(1);
    if (ai->reachedCount() != lastReached) {
      lastReached = ai->reachedCount();
      // By the time the count rises, currentWaypoint() already names the next target, so the one
      // reached is one less. After the last there is no next, so its index, 3, comes from the
      // route's length.
      const int reached = ai->finished() ? static_cast<int>(route.size()) - 1 : ai->currentWaypoint() - 1;
      order.push_back(reached);
      Vector3 gap = route[static_cast<size_t>(reached)] - car->transform().position();
      gap.y = 0;
      EXPECT_LE(gap.magnitude(), 5.5f) << "waypoint " << reached << " counted from afar";
    }
  }
  EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3}));
  ASSERT_TRUE(ai->finished());
  Frames(FramesFor(6));
  EXPECT_LT(car->speed(), 0.1f) << "brakes to a stop after the last waypoint";
}

TEST_F(CarAITest, LoopingRouteGoesRoundAgainAndSkipsMissingWaypoints) {
  Ground();
  CarController* car = Craft("Rival", {}, CraftKind::Land);
  car->maxspeed = 30;
  auto* ai = car->gameObject().AddComponent<CarAI>();
  GameObject* gone = Waypoint("Gone", {0, 0, 200});
  ai->waypoints = {Waypoint("A", {0, 0, 40}), gone, Waypoint("B", {40, 0, 40}), Waypoint("C", {20, 0, 0})};
  // Destroyed after the list was filled, so a dead entry stays in second place.
  DestroyImmediate(gone);
  for (int f = 0; f < FramesFor(120) && ai->reachedCount() < 5; ++f) Frames(1);
  // The list has four entries, so a count of 5 takes a second lap.
  EXPECT_GE(ai->reachedCount(), 5);
  EXPECT_FALSE(ai->finished());
  Vector3 p = car->transform().position();
  EXPECT_LT(p.z, 120) << "never drove off towards the missing waypoint";
}

}  // namespace
}  // namespace engine::test

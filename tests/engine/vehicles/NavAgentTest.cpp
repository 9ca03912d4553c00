/*
 * Drives navigation agents over simulated ground to check where they halt, how fast they turn and
 * what height they keep, and checks which position a target marker reports. The agent tests set a
 * destination and then run whole frames of 0.03 s in the VehicleTest world, so their expectations
 * rest on simulated time. The arrival test runs once per ArriveCase, which picks how the object is
 * moved and how far short of the goal it halts.
 */
#include <cmath>

#include "VehicleKit.h"
#include "engine/vehicles/NavAgent.h"
#include "engine/vehicles/NavTarget.h"

namespace engine::test {
namespace {

enum class Mover { Transform, Dynamic, Kinematic };

struct ArriveCase {
  const char* name;
  Mover mover;
  float stoppingDistance;
};

class NavArrival : public VehicleTest, public ::testing::WithParamInterface<ArriveCase> {};

TEST_P(NavArrival, ArrivesFacingTheDestinationAndStopsWithinTheStoppingDistance) {
  const ArriveCase c = GetParam();
  Ground();
  GameObject* o = world.Create("Chaser");
  o->transform().SetPosition({0, c.mover == Mover::Dynamic ? 0.5f : 0, 0});
  if (c.mover != Mover::Transform) {
    o->AddComponent<BoxCollider>();
    auto* rb = o->AddComponent<Rigidbody>();
    rb->SetIsKinematic(c.mover == Mover::Kinematic);
    // Yaw stays free because the agent has to turn the body, while pitch and roll are frozen so
    // the box cannot tip.
    rb->SetConstraints(RigidbodyConstraints::FreezeRotationX | RigidbodyConstraints::FreezeRotationZ);
  }
  auto* agent = o->AddComponent<NavAgent>();
  agent->speed = 4;
  agent->stoppingDistance = c.stoppingDistance;
  const Vector3 goal{-12, 0, 16};  // 20 m away, behind and to the left of the agent's heading
  agent->SetDestination(goal);
  // Twenty units at speed 4 take 5 s, so 9 s leaves room for the turn.
  Frames(FramesFor(9));
  EXPECT_LE(agent->remainingDistance(), c.stoppingDistance + 0.05f);
  EXPECT_GE(agent->remainingDistance(), c.stoppingDistance - 0.05f) << "no overshoot";
  const Vector3 p = o->transform().position();
  Frames(FramesFor(2));
  EXPECT_LT(Vector3::Distance(o->transform().position(), p), 0.02f) << "stays stopped";
  // A dot product above 0.99 allows about 8 degrees between the final heading and the line from
  // the start to the goal.
  EXPECT_GT(Vector3::Dot(o->transform().forward(), goal.normalized()), 0.99f) << "faces the way it went";
  if (c.mover == Mover::Transform) {
    EXPECT_NEAR(p.y, 0, 0.01f) << "stands on the ground";
  }
}

INSTANTIATE_TEST_SUITE_P(Movers, NavArrival,
                         ::testing::Values(ArriveCase{"Transform", Mover::Transform, 0},
                                           ArriveCase{"TransformShort", Mover::Transform, 2.5f},
                                           ArriveCase{"DynamicBody", Mover::Dynamic, 1.5f},
                                           ArriveCase{"KinematicBody", Mover::Kinematic, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(VehicleTest, NavAgentTurnsAtItsAngularSpeedAndHoldsWhileStopped) {
  Ground();
  auto* agent = world.Spawn<NavAgent>("Chaser");
  agent->angularSpeed = 90;
  agent->speed = 1;
  agent->SetDestination({50, 0, 0});  // a quarter turn to the right
  // 0.5 s rounds to 17 frames, or 0.51 s, which at 90 degrees a second gives 45.9 degrees, inside
  // the tolerance of 2.
  Frames(FramesFor(0.5f));
  EXPECT_NEAR(agent->transform().eulerAngles().y, 45, 2);
  agent->isStopped = true;
  const Vector3 p = agent->transform().position();
  Frames(FramesFor(1));
  EXPECT_EQ(agent->transform().position(), p);
  agent->isStopped = false;
  // No new destination is set, so moving again shows that the stop kept the old one.
  Frames(FramesFor(1));
  EXPECT_GT(agent->transform().position().x, p.x);
}

TEST_F(VehicleTest, NavAgentFollowsTheGroundItCrosses) {
  Ground(0, 0, {20, 1, 20});
  GameObject* step = world.Create("Step");
  step->transform().SetPosition({0, 0.25f, 15});
  // The slab ends at z = 10, where this box begins. Its top is at 0.25 + 0.25 = 0.5, the height
  // the agent must climb to.
  step->AddComponent<BoxCollider>()->SetSize({20, 0.5f, 10});
  auto* agent = world.Spawn<NavAgent>("Walker");
  agent->SetDestination({0, 0, 15});
  Frames(FramesFor(8));
  // The goal lies at y = 0 and the agent ends at 0.5, so this holds only if the remaining distance
  // leaves height out.
  EXPECT_LT(agent->remainingDistance(), 0.01f);
  EXPECT_NEAR(agent->transform().position().y, 0.5f, 0.01f);
}

TEST_F(VehicleTest, NavTargetGivesItsObjectsOrItsTargetsPosition) {
  auto* marker = world.Spawn<NavTarget>("Goal");
  marker->transform().SetPosition({1, 2, 3});
  EXPECT_EQ(marker->position(), Vector3(1, 2, 3));
  GameObject* flag = world.Create("Flag");
  flag->transform().SetPosition({-4, 0, 9});
  marker->target = flag;
  EXPECT_EQ(marker->position(), Vector3(-4, 0, 9));
  // Once its target is destroyed the marker falls back to its own position, with no frame needed
  // in between.
  DestroyImmediate(flag);
  EXPECT_EQ(marker->position(), Vector3(1, 2, 3));
}

}  // namespace
}  // namespace engine::test

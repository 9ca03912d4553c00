#include <cmath>

#include "PhysicsKit.h"
#include "engine/math/Mathf.h"

namespace engine::test {

namespace {

enum class Shape { Box, Sphere, Capsule };

struct CrossingCase {
  const char* name;
  Shape zone;
  Shape mover;
};

// Every shape has a half-width of 1 (zone) or 0.5 (mover) along x, so the overlap starts and ends at
// |x| = 1.5 whatever the shapes.
class TriggerCrossing : public PhysicsTest, public ::testing::WithParamInterface<CrossingCase> {
 protected:
  GameObject* Make(Shape s, const std::string& name, Vector3 pos, float half, Kind kind, bool trigger) {
    switch (s) {
      case Shape::Box:
        return Box(name, pos, {2 * half, 2 * half, 2 * half}, kind, trigger);
      case Shape::Sphere:
        return Sphere(name, pos, half, kind, trigger);
      case Shape::Capsule:
        return Capsule(name, pos, half, 4 * half, kind, trigger);
    }
    return nullptr;
  }
};

}  // namespace

TEST_P(TriggerCrossing, EntersStaysAndExitsOnTheStepsOfOverlapWithoutFlicker) {
  const CrossingCase& c = GetParam();
  GameObject* zone = Make(c.zone, "Zone", {0, 0, 0}, 1.0f, Kind::Static, true);
  GameObject* mover = Make(c.mover, "Mover", {-3, 0, 0}, 0.5f, Kind::Dynamic, false);
  Listen(zone);
  Listen(mover);
  auto* rb = mover->GetComponent<Rigidbody>();
  rb->SetUseGravity(false);
  // 0.087 a step: after step k the mover is at -3 + 0.087 k, overlapping from k = 18 (x = -1.434) until
  // k = 51 (x = 1.437); at k = 52 (x = 1.524) it is out.
  rb->SetVelocity({2.9f, 0, 0});
  Steps(70);

  auto expected = [](const std::string& self, const std::string& other) {
    std::vector<std::string> lines{self + ".TriggerEnter(" + other + ")@18"};
    for (int k = 19; k <= 51; ++k) lines.push_back(self + ".TriggerStay(" + other + ")@" + std::to_string(k));
    lines.push_back(self + ".TriggerExit(" + other + ")@52");
    return lines;
  };
  EXPECT_EQ(Lines("Mover."), expected("Mover", "Zone"));
  EXPECT_EQ(Lines("Zone."), expected("Zone", "Mover"));
  EXPECT_TRUE(Lines("Collision").empty());
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, TriggerCrossing,
    ::testing::Values(CrossingCase{"BoxThroughBox", Shape::Box, Shape::Box},
                      CrossingCase{"SphereThroughBox", Shape::Box, Shape::Sphere},
                      CrossingCase{"CapsuleThroughBox", Shape::Box, Shape::Capsule},
                      CrossingCase{"BoxThroughSphere", Shape::Sphere, Shape::Box},
                      CrossingCase{"SphereThroughSphere", Shape::Sphere, Shape::Sphere},
                      CrossingCase{"CapsuleThroughCapsule", Shape::Capsule, Shape::Capsule},
                      CrossingCase{"SphereThroughCapsule", Shape::Capsule, Shape::Sphere}),
    [](const auto& info) { return std::string(info.param.name); });

struct ShallowCase {
  float tiltDegrees;  // the capsule's axis against the box's top face
  float depth;        // how far its lowest point is below that face (negative: above it)
};

class CapsuleOverBox : public PhysicsTest, public ::testing::WithParamInterface<ShallowCase> {};

// A lying capsule (radius 0.5, 4 long, along x) tilted about z over a wide box trigger whose top face is at
// y = 0.5; its lowest point is 5 mm into the box or 5 mm above it.
TEST_P(CapsuleOverBox, ShallowOverlapsAreReportedAndNearMissesAreNot) {
  const ShallowCase c = GetParam();
  constexpr float kRadius = 0.5f, kHalfSegment = 1.5f;
  GameObject* zone = Box("Zone", {0, 0, 0}, {10, 1, 10}, Kind::Static, true);
  Listen(zone);
  const float lift = kHalfSegment * std::sin(c.tiltDegrees * Mathf::Deg2Rad);
  GameObject* log = Capsule("Log", {0, 0.5f + kRadius + lift - c.depth, 0}, kRadius,
                            2 * (kHalfSegment + kRadius), Kind::Kinematic);
  log->GetComponent<CapsuleCollider>()->SetDirection(0);
  log->transform().SetRotation(Quaternion::Euler(0, 0, c.tiltDegrees));
  Steps(2);
  if (c.depth > 0)
    EXPECT_EQ(Lines("Zone."),
              (std::vector<std::string>{"Zone.TriggerEnter(Log)@1", "Zone.TriggerStay(Log)@2"}));
  else
    EXPECT_EQ(Lines("Zone."), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(TiltsAndDepths, CapsuleOverBox,
                         ::testing::Values(ShallowCase{0, 0.005f}, ShallowCase{0, -0.005f},
                                           ShallowCase{1, 0.005f}, ShallowCase{1, -0.005f},
                                           ShallowCase{1, 0.001f}, ShallowCase{5, 0.005f},
                                           ShallowCase{5, -0.005f}, ShallowCase{30, 0.005f},
                                           ShallowCase{30, -0.005f}, ShallowCase{89, 0.005f},
                                           ShallowCase{90, 0.005f}, ShallowCase{90, -0.005f}),
                         [](const auto& info) {
                           return "Tilt" + std::to_string(static_cast<int>(info.param.tiltDegrees)) +
                                  (info.param.depth > 0 ? "In" : "Above") +
                                  std::to_string(static_cast<int>(std::fabs(info.param.depth) * 1000)) + "mm";
                         });

TEST_F(PhysicsTest, TriggerSeesAKinematicBodyMovedInByMovePosition) {
  GameObject* zone = Box("Zone", {0, 0, 0}, {2, 2, 2}, Kind::Static, true);
  GameObject* lift = Box("Lift", {0, 5, 0}, {1, 1, 1}, Kind::Kinematic);
  Listen(zone);
  auto* rb = lift->GetComponent<Rigidbody>();
  Steps(2);
  EXPECT_TRUE(journal.empty());
  rb->MovePosition({0, 0.5f, 0});
  Steps(1);
  EXPECT_EQ(lift->transform().position(), Vector3(0, 0.5f, 0));
  EXPECT_EQ(Lines("Zone."), std::vector<std::string>{"Zone.TriggerEnter(Lift)@3"});
  // A kinematic body stays where it was put.
  Steps(3);
  EXPECT_EQ(Lines("Zone.TriggerStay(Lift)").size(), 3u);
}

TEST_F(PhysicsTest, TriggerOnAKinematicBodySeesStaticSolids) {
  Box("Wall", {0, 0, 0}, {1, 4, 4}, Kind::Static);
  GameObject* sensor = Sphere("Sensor", {-3, 0, 0}, 0.5f, Kind::Kinematic, true);
  Listen(sensor);
  Steps(1);
  sensor->transform().SetPosition({-0.6f, 0, 0});
  Steps(1);
  EXPECT_EQ(Lines("Sensor."), std::vector<std::string>{"Sensor.TriggerEnter(Wall)@2"});
}

TEST_F(PhysicsTest, SleepingBodyKeepsStayingAndSeesAMovedTrigger) {
  Box("Ground", {0, -0.5f, 0}, {20, 1, 20}, Kind::Static);
  GameObject* crate = Box("Crate", {0, 0.5f, 0}, {1, 1, 1}, Kind::Dynamic);
  GameObject* zone = Box("Zone", {0, 1, 0}, {3, 3, 3}, Kind::Static, true);
  Listen(crate);
  auto* rb = crate->GetComponent<Rigidbody>();
  Steps(150);
  ASSERT_TRUE(rb->IsSleeping());
  EXPECT_FALSE(Lines("Crate.TriggerStay(Zone)@150").empty());
  EXPECT_EQ(Lines("Crate.TriggerEnter(Zone)").size(), 1u);

  // The zone is moved by code (as a tween would), away and back.
  zone->transform().SetPosition({10, 1, 0});
  Steps(1);
  EXPECT_FALSE(Lines("Crate.TriggerExit(Zone)@151").empty());
  zone->transform().SetPosition({0, 1, 0});
  Steps(1);
  EXPECT_FALSE(Lines("Crate.TriggerEnter(Zone)@152").empty());
  EXPECT_TRUE(rb->IsSleeping());
}

TEST_F(PhysicsTest, TriggersBetweenStaticCollidersStaySilent) {
  GameObject* zone = Box("Zone", {0, 0, 0}, {2, 2, 2}, Kind::Static, true);
  GameObject* rock = Box("Rock", {0, 0, 0}, {1, 1, 1}, Kind::Static);
  GameObject* other = Box("OtherZone", {0.5f, 0, 0}, {2, 2, 2}, Kind::Static, true);
  Listen(zone);
  Listen(rock);
  Listen(other);
  Steps(3);
  // A tween moving a static trigger over a static solid reports nothing either.
  zone->transform().SetPosition({0.2f, 0, 0});
  Steps(3);
  EXPECT_TRUE(journal.empty());
}

TEST_F(PhysicsTest, TriggerOnABodyChildReportsToTheChildAndTheBody) {
  GameObject* craft = Box("Craft", {-3, 0, 0}, {1, 1, 1}, Kind::Dynamic);
  craft->GetComponent<Rigidbody>()->SetUseGravity(false);
  GameObject* sensorObj = world.Create("Sensor", craft);
  sensorObj->transform().SetLocalPosition({1, 0, 0});
  auto* sensor = sensorObj->AddComponent<SphereCollider>();
  sensor->SetRadius(0.25f);
  sensor->SetIsTrigger(true);
  Box("Goal", {0, 0, 0}, {1, 1, 1}, Kind::Static, true);
  Listen(craft);
  Listen(sensorObj);
  EXPECT_EQ(sensor->attachedRigidbody(), craft->GetComponent<Rigidbody>());
  craft->GetComponent<Rigidbody>()->SetVelocity({3, 0, 0});
  Steps(30);
  // Trigger-to-trigger contact counts because one of them rides on a body; the craft's own box reports too.
  ASSERT_FALSE(Lines("Sensor.TriggerEnter(Goal)").empty());
  EXPECT_FALSE(Lines("Craft.TriggerEnter(Goal)").empty());
  EXPECT_TRUE(Lines("Craft.TriggerEnter(Sensor)").empty());
}

}  // namespace engine::test

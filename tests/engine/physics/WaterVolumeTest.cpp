/*
 * Puts boxes into and beside a water volume, steps the physics world by the fixed kDt and checks
 * where they end up: afloat at the depth their mass gives, sunk, in free fall outside the box, or
 * slowed by drag. The parameterized cases and the two plain tests build their scenes with the
 * world, Box and Steps that PhysicsTest hands down. The floating tests set the mass before
 * stepping, since the expected depth is worked out from it.
 */
#include <cmath>

#include "PhysicsKit.h"

namespace engine::test {

namespace {

struct FloatCase {
  float mass;
  float draft;  // submerged share of the 1 m hull height: mass / (8 m^3 * 1000)
};

class Floating : public PhysicsTest, public ::testing::WithParamInterface<FloatCase> {
 protected:
  // The volume is centred on its object and 10 high, so the object goes 5 below the wanted
  // surface: for 2 it sits at y = -3.
  WaterVolume* Water(float surface) {
    GameObject* o = world.Create("River");
    o->transform().SetPosition({0, surface - 5, 0});
    auto* w = o->AddComponent<WaterVolume>();
    w->SetSize({100, 10, 100});
    w->SetLinearDrag(3);
    w->SetAngularDrag(3);
    return w;
  }
};

float TiltDegrees(const Transform& t) {
  return Vector3::Angle(t.up(), Vector3::up());
}

}  // namespace

TEST_P(Floating, HullSettlesAtItsDraftAndStaysUpright) {
  const FloatCase& c = GetParam();
  WaterVolume* water = Water(2);
  EXPECT_EQ(water->surfaceLevel(), 2);
  GameObject* hull = Box("Hull", {0, 2.5f, 0}, {2, 1, 4}, Kind::Dynamic);
  // Starts turned by 30 degrees and tilted by 12, so the water has a tilt to right before the last
  // checks.
  hull->transform().SetRotation(Quaternion::Euler(0, 30, 12));
  auto* rb = hull->GetComponent<Rigidbody>();
  rb->SetMass(c.mass);
  world.StepSeconds(25, kDt);
  // The upright hull is 1 high, so its bottom lies 0.5 under its centre and the depth of that
  // bottom equals the submerged share. At 2000 kg it should be 0.25 below the surface at 2.
  const float bottom = hull->transform().position().y - 0.5f;
  EXPECT_NEAR(2 - bottom, c.draft, 0.02f);
  EXPECT_NEAR(rb->submergedFraction(), c.draft, 0.02f);
  EXPECT_LT(TiltDegrees(hull->transform()), 1.0f);
  EXPECT_LT(rb->velocity().magnitude(), 0.02f);
}

INSTANTIATE_TEST_SUITE_P(Masses, Floating,
                         ::testing::Values(FloatCase{1000, 0.125f}, FloatCase{2000, 0.25f},
                                           FloatCase{4000, 0.5f}),
                         [](const auto& info) {
                           // Test names may hold only letters, digits and underscores, so the mass
                           // is cut to an int: 1000.0 gives Mass1000.
                           return "Mass" + std::to_string(static_cast<int>(info.param.mass));
                         });

TEST_F(PhysicsTest, BodyDenserThanWaterSinksAndOneOutsideTheBoxFalls) {
  GameObject* river = world.Create("River");
  auto* water = river->AddComponent<WaterVolume>();
  water->SetSize({10, 10, 10});
  EXPECT_EQ(water->surfaceLevel(), 5);  // the top of the box
  water->SetSurfaceLevel(3);
  EXPECT_EQ(water->surfaceLevel(), 3);
  GameObject* anchor = Box("Anchor", {0, 3, 0}, {1, 1, 1}, Kind::Dynamic);
  anchor->GetComponent<Rigidbody>()->SetMass(1500);
  GameObject* ashore = Box("Ashore", {20, 3, 0}, {1, 1, 1}, Kind::Dynamic);
  Steps(60);
  EXPECT_LT(anchor->transform().position().y, 1.5f);
  EXPECT_NEAR(anchor->GetComponent<Rigidbody>()->submergedFraction(), 1, 1e-4f);
  EXPECT_EQ(ashore->GetComponent<Rigidbody>()->submergedFraction(), 0);
  // Neither water nor drag acts out here, so each of the 60 steps adds 9.81 * kDt of falling
  // speed.
  EXPECT_NEAR(ashore->GetComponent<Rigidbody>()->velocity().y, -9.81f * 60 * kDt, 1e-2f);
  EXPECT_TRUE(water->Contains({0, 0, 0}));
  // Still inside the box, which reaches up to y = 5, but above the surface lowered to 3.
  EXPECT_FALSE(water->Contains({0, 3.5f, 0}));
  EXPECT_FALSE(water->Contains({6, 0, 0}));
}

TEST_F(PhysicsTest, WaterDragSlowsAFloatingBody) {
  GameObject* river = world.Create("River");
  river->transform().SetPosition({0, -5, 0});
  auto* water = river->AddComponent<WaterVolume>();
  water->SetSize({1000, 10, 1000});
  water->SetLinearDrag(2);
  GameObject* boat = Box("Boat", {0, 0.25f, 0}, {2, 1, 4}, Kind::Dynamic);
  auto* rb = boat->GetComponent<Rigidbody>();
  rb->SetMass(2000);
  // Lets the boat settle first, so that the drag below acts on a steady quarter of the hull.
  Steps(200);
  rb->SetVelocity({5, rb->velocity().y, 0});
  Steps(50);
  // Fully afloat at a quarter submerged: v *= 1 / (1 + 2 * 0.25 * dt) a step.
  EXPECT_NEAR(rb->velocity().x, 5 * std::pow(1 / (1 + 2 * 0.25f * kDt), 50.0f), 0.05f);
}

}  // namespace engine::test

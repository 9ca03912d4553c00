/*
 * Builds small scenes, advances them by fixed steps and compares a Rigidbody's velocity, spin and
 * position with values worked out by hand. A test places shapes with the fixture's helpers, sets
 * up the body, runs steps and reads the result back. Forces are handed over first and their effect
 * is read only after a further step. The expected numbers rest on kDt, on a box's inertia and on
 * the body's default mass, drag and spin limit, so changing one of those shifts several checks.
 */
#include <cmath>

#include "PhysicsKit.h"

namespace engine::test {

namespace {

// Pushes its body every fixed step, as a game script's FixedUpdate would.
class Thruster : public Behaviour {
 public:
  Vector3 force;
  ForceMode mode = ForceMode::Force;
  // Looks the body up on its own object at every call and uses it unchecked, so the object must
  // carry a Rigidbody. The push is repeated because one call acts for one step only.
  void FixedUpdate() override { GetComponent<Rigidbody>()->AddForce(force, mode); }
};

}  // namespace

TEST_F(PhysicsTest, KinematicAndBackComesToRestThenGetsMassInertiaAndGravityBack) {
  GameObject* crate = Box("Crate", {0, 50, 0}, {1, 2, 1}, Kind::Dynamic);
  auto* rb = crate->GetComponent<Rigidbody>();
  rb->SetMass(4);
  Steps(20);
  const Vector3 inertia = rb->inertiaTensor();
  EXPECT_NEAR(inertia.x, 4 * (4 + 1) / 12.0f, 1e-3f);
  ASSERT_LT(rb->velocity().y, -5);

  rb->SetIsKinematic(true);
  EXPECT_EQ(rb->velocity(), Vector3());
  const Vector3 held = crate->transform().position();
  Steps(10);
  EXPECT_EQ(crate->transform().position(), held);

  rb->SetIsKinematic(false);
  EXPECT_EQ(rb->velocity(), Vector3());
  Steps(10);
  // From rest: ten steps of gravity and nothing left over from before.
  EXPECT_NEAR(rb->velocity().y, -9.81f * 10 * kDt, 1e-3f);
  EXPECT_EQ(rb->inertiaTensor(), inertia);
  const float vy = rb->velocity().y;
  rb->AddForce({0, 8, 0}, ForceMode::Impulse);
  Steps(1);
  // The impulse adds 8 / 4 = 2 and one step of gravity takes 0.294, so a mass other than 4 after
  // the round trip would show here.
  EXPECT_NEAR(rb->velocity().y, vy + 8 / 4.0f - 9.81f * kDt, 1e-3f);

  // Gravity off survives the round trip too.
  rb->SetUseGravity(false);
  rb->SetIsKinematic(true);
  rb->SetIsKinematic(false);
  const Vector3 before = crate->transform().position();
  Steps(10);
  EXPECT_EQ(rb->velocity(), Vector3());
  EXPECT_EQ(crate->transform().position(), before);
}

TEST_F(PhysicsTest, KinematicBodyMovedWithMovePositionShovesWhatItMeets) {
  Box("Ground", {0, -0.5f, 0}, {40, 1, 40}, Kind::Static);
  GameObject* crate = Box("Crate", {0, 0.5f, 0}, {1, 1, 1}, Kind::Dynamic);
  GameObject* pusher = Box("Pusher", {-1.2f, 0.5f, 0}, {1, 1, 1}, Kind::Kinematic);
  auto* pushRb = pusher->GetComponent<Rigidbody>();
  Steps(5);
  // MovePosition sweeps: the crate is shoved along at the pusher's speed.
  for (int i = 0; i < 30; ++i) {
    // The target builds on the position reached so far, so a step has to follow every move: 30
    // moves carry the pusher 1.5 units, the first 0.2 of them through the gap before the crate.
    pushRb->MovePosition(pushRb->position() + Vector3(0.05f, 0, 0));
    Steps(1);
  }
  EXPECT_NEAR(pushRb->velocity().x, 0.05f / kDt, 1e-2f);
  EXPECT_GT(crate->transform().position().x, 0.2f);
  // The pusher moves at about 1.67, so 4 leaves room for contact effects but catches a crate flung
  // away by a deep overlap.
  EXPECT_LT(crate->GetComponent<Rigidbody>()->velocity().magnitude(), 4.0f);
}

TEST_F(PhysicsTest, ContinuousForceOverOneSecondGivesForceTimesTimeOverMass) {
  GameObject* o = Box("Probe", {0, 0, 0}, {1, 1, 1}, Kind::Dynamic);
  auto* rb = o->GetComponent<Rigidbody>();
  rb->SetMass(2);
  rb->SetUseGravity(false);
  auto* thruster = o->AddComponent<Thruster>();
  thruster->force = {10, 0, 0};
  world.Step(1, 0);  // its Start, so it pushes from the first step on
  world.StepSeconds(1.0, kDt);
  // One second is not a whole number of 0.03 steps, so the time comes from the steps really taken;
  // 33 of them make 0.99 s.
  const double t = static_cast<double>(PhysicsStep()) * kDt;
  ASSERT_NEAR(t, 1.0, kDt);
  EXPECT_NEAR(rb->velocity().x, 10 * t / 2, 0.01 * 10 * t / 2);
  // Distance under constant acceleration, for the steps taken.
  EXPECT_NEAR(o->transform().position().x, 0.5 * 5 * t * t, 0.05 * 0.5 * 5 * t * t);
}

struct ModeCase {
  const char* name;
  ForceMode mode;
  float expected;  // velocity change from 10 units on 2 kg, in one step of 0.03
};

class ForceModes : public PhysicsTest, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(ForceModes, OneCallChangesVelocityByItsRule) {
  GameObject* o = Box("Probe", {0, 0, 0}, {1, 1, 1}, Kind::Dynamic);
  auto* rb = o->GetComponent<Rigidbody>();
  rb->SetMass(2);
  rb->SetUseGravity(false);
  rb->SetAngularDrag(0);
  Steps(1);
  rb->AddForce({10, 0, 0}, GetParam().mode);
  rb->AddTorque({0, 10, 0}, GetParam().mode);
  // Three steps for one call: a force that stayed on after its first step would give 0.45 instead
  // of 0.15 in Force mode.
  Steps(3);
  EXPECT_NEAR(rb->velocity().x, GetParam().expected, 1e-4f);
  // Torque follows the same rule through the inertia (1/3 kg m^2 about y for this box), except the
  // acceleration and velocity modes, which ignore it.
  const bool ignoresInertia =
      GetParam().mode == ForceMode::Acceleration || GetParam().mode == ForceMode::VelocityChange;
  // With mass 2 the inertia is 2 * (1 + 1) / 12 = 1/3, so the ratio is 3 / 0.5 = 6.
  const float scale = ignoresInertia ? 1.0f : 6.0f;  // (1 / inertia) / (1 / mass)
  // The 7 is the default spin limit. Force gives 0.15 * 6 = 0.9 and stays under it, while Impulse
  // would give 5 * 6 = 30 and VelocityChange 10, so both end at 7.
  EXPECT_NEAR(rb->angularVelocity().y, std::min(7.0f, GetParam().expected * scale), 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Modes, ForceModes,
                         ::testing::Values(ModeCase{"Force", ForceMode::Force, 10 / 2.0f * 0.03f},
                                           ModeCase{"Acceleration", ForceMode::Acceleration, 10 * 0.03f},
                                           ModeCase{"Impulse", ForceMode::Impulse, 10 / 2.0f},
                                           ModeCase{"VelocityChange", ForceMode::VelocityChange, 10}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsTest, ForceAtAPointSpinsTheBodyAboutItsCentreOfMass) {
  GameObject* o = Box("Plank", {5, 0, 0}, {1, 1, 1}, Kind::Dynamic);
  auto* rb = o->GetComponent<Rigidbody>();
  rb->SetUseGravity(false);
  rb->SetAngularDrag(0);
  Steps(1);
  // An impulse of 1 along z one unit right of the centre: dv = 1, dw = r x J / I = (0, -1, 0) * 6.
  rb->AddForceAtPosition({0, 0, 1}, {6, 0, 0}, ForceMode::Impulse);
  Steps(1);
  EXPECT_NEAR(rb->velocity().z, 1, 1e-4f);
  EXPECT_NEAR(rb->angularVelocity().x, 0, 1e-4f);
  // A spin of 6 lies just under the default limit of 7; a larger impulse or a longer arm would be
  // clipped and no longer show the formula.
  EXPECT_NEAR(rb->angularVelocity().y, -6, 1e-3f);
  EXPECT_NEAR(rb->angularVelocity().z, 0, 1e-4f);
  // A force through the centre gives no spin.
  GameObject* other = Box("Block", {-5, 0, 0}, {1, 1, 1}, Kind::Dynamic);
  auto* rb2 = other->GetComponent<Rigidbody>();
  rb2->SetUseGravity(false);
  Steps(1);
  rb2->AddForceAtPosition({0, 0, 50}, rb2->worldCenterOfMass(), ForceMode::Impulse);
  Steps(1);
  EXPECT_EQ(rb2->angularVelocity(), Vector3());
}

TEST_F(PhysicsTest, RelativeForceAndTorqueUseTheBodysAxes) {
  GameObject* o = Box("Boat", {0, 0, 0}, {1, 1, 1}, Kind::Dynamic);
  // A quarter turn about y points the body's z axis along world x, so both pushes below, given
  // along local z, must come out on x.
  o->transform().SetRotation(Quaternion::Euler(0, 90, 0));
  auto* rb = o->GetComponent<Rigidbody>();
  rb->SetUseGravity(false);
  Steps(1);
  rb->AddRelativeForce({0, 0, 3}, ForceMode::VelocityChange);
  rb->AddRelativeTorque({0, 0, 1}, ForceMode::VelocityChange);
  Steps(1);
  EXPECT_NEAR(rb->velocity().x, 3, 1e-4f);
  EXPECT_NEAR(rb->velocity().z, 0, 1e-4f);
  // Angular drag is left at its default of 0.05, so one step divides the spin by 1 + 0.05 * 0.03 =
  // 1.0015.
  EXPECT_NEAR(rb->angularVelocity().x, 1 / (1 + 0.05f * kDt), 1e-4f);
}

TEST_F(PhysicsTest, SpinIsCappedByMaxAngularVelocity) {
  GameObject* o = Box("Top", {0, 0, 0}, {1, 1, 1}, Kind::Dynamic);
  auto* rb = o->GetComponent<Rigidbody>();
  rb->SetUseGravity(false);
  rb->SetAngularDrag(0);
  rb->SetAngularVelocity({0, 20, 0});
  Steps(1);
  EXPECT_NEAR(rb->angularVelocity().y, 7, 1e-4f);
  // The step above has already cut the spin to 7, so after raising the limit it has to be set
  // again.
  rb->SetMaxAngularVelocity(50);
  rb->SetAngularVelocity({0, 20, 0});
  Steps(1);
  EXPECT_NEAR(rb->angularVelocity().y, 20, 1e-4f);
}

class Drag : public PhysicsTest, public ::testing::WithParamInterface<float> {};

// The game's drag: each step, after forces and gravity, v *= 1 / (1 + drag dt).
TEST_P(Drag, SlowsACoastingBodyByTheStepFactorAndCapsTheFallAtGravityOverDrag) {
  const float drag = GetParam();
  GameObject* coaster = Box("Coaster", {0, 0, 0}, {1, 1, 1}, Kind::Dynamic);
  auto* rb = coaster->GetComponent<Rigidbody>();
  rb->SetUseGravity(false);
  rb->SetDrag(drag);
  rb->SetVelocity({10, 0, 0});
  // Far enough away that the two never meet: the coaster covers at most 20 units at drag 0.5, and
  // at drag 0 the test ends after ten steps.
  GameObject* faller = Box("Faller", {100, 0, 0}, {1, 1, 1}, Kind::Dynamic);
  auto* fall = faller->GetComponent<Rigidbody>();
  fall->SetDrag(drag);
  Steps(10);
  EXPECT_NEAR(rb->velocity().x, 10 * std::pow(1 / (1 + drag * kDt), 10.0f), 1e-3f);
  if (drag == 0) {
    EXPECT_NEAR(fall->velocity().y, -9.81f * 10 * kDt, 1e-3f);
    return;
  }
  Steps(600);
  // The fall settles where a step changes nothing: v = (v - g dt) / (1 + drag dt) gives v = -g /
  // drag for whatever dt. Drag 0.5 is the slowest to get there and needs the 600 steps: about
  // 0.0001 of the gap is then left, inside the 0.001 allowed.
  EXPECT_NEAR(fall->velocity().y, -9.81f / drag, 1e-3f * 9.81f / drag);
}

INSTANTIATE_TEST_SUITE_P(Values, Drag, ::testing::Values(0.0f, 0.5f, 5.0f, 20.0f), [](const auto& info) {
  // GoogleTest names cannot hold a decimal point, so the value is multiplied by 10 and cut to a
  // whole number: 0.5 becomes Drag5. Values that agree after the cut would clash.
  return "Drag" + std::to_string(static_cast<int>(info.param * 10));
});

TEST_F(PhysicsTest, AngularDragSlowsSpinByTheSameRule) {
  GameObject* o = Box("Wheel", {0, 0, 0}, {1, 1, 1}, Kind::Dynamic);
  auto* rb = o->GetComponent<Rigidbody>();
  rb->SetUseGravity(false);
  rb->SetAngularDrag(5);
  rb->SetAngularVelocity({0, 4, 0});
  Steps(10);
  EXPECT_NEAR(rb->angularVelocity().y, 4 * std::pow(1 / (1 + 5 * kDt), 10.0f), 1e-3f);
}

TEST_F(PhysicsTest, ConstraintsAndGravitySwitchedBackAndForth) {
  GameObject* o = Box("Crate", {0, 20, 0}, {1, 1, 1}, Kind::Dynamic);
  auto* rb = o->GetComponent<Rigidbody>();
  Steps(10);
  ASSERT_LT(rb->velocity().y, 0);

  rb->SetConstraints(RigidbodyConstraints::FreezePositionY | RigidbodyConstraints::FreezeRotation);
  EXPECT_EQ(rb->velocity().y, 0);
  const float y = o->transform().position().y;
  // The push lands one unit off centre and would turn a free body; the frozen rotation has to
  // absorb that.
  rb->AddForceAtPosition({0, 0, 1}, o->transform().position() + Vector3(1, 0, 0), ForceMode::Impulse);
  Steps(10);
  EXPECT_EQ(o->transform().position().y, y);
  EXPECT_EQ(rb->angularVelocity(), Vector3());
  EXPECT_NEAR(rb->velocity().z, 1, 1e-4f);  // free axes still move

  rb->SetConstraints(RigidbodyConstraints::None);
  Steps(10);
  EXPECT_NEAR(rb->velocity().y, -9.81f * 10 * kDt, 1e-3f);

  rb->SetUseGravity(false);
  const float vy = rb->velocity().y;
  Steps(10);
  EXPECT_NEAR(rb->velocity().y, vy, 1e-4f);
  rb->SetUseGravity(true);
  Steps(10);
  EXPECT_NEAR(rb->velocity().y, vy - 9.81f * 10 * kDt, 1e-3f);
}

TEST_F(PhysicsTest, SleepHoldsABodyUntilWokenOrPushed) {
  GameObject* o = Box("Crate", {0, 20, 0}, {1, 1, 1}, Kind::Dynamic);
  auto* rb = o->GetComponent<Rigidbody>();
  rb->Sleep();
  Steps(10);
  EXPECT_TRUE(rb->IsSleeping());
  EXPECT_EQ(o->transform().position(), Vector3(0, 20, 0));
  rb->WakeUp();
  Steps(1);
  EXPECT_FALSE(rb->IsSleeping());
  EXPECT_LT(o->transform().position().y, 20);
  rb->Sleep();
  Steps(2);
  // No WakeUp here: the push itself has to wake the body.
  rb->AddForce({1, 0, 0}, ForceMode::VelocityChange);
  Steps(1);
  EXPECT_FALSE(rb->IsSleeping());
}

TEST_F(PhysicsTest, CentreOfMassFollowsTheCollidersUnlessSet) {
  GameObject* o = world.Create("Barbell");
  // The body comes first and its colliders are added later, on children, so it has to pick them up
  // from below itself.
  auto* rb = o->AddComponent<Rigidbody>();
  rb->SetUseGravity(false);
  rb->SetAngularDrag(0);
  GameObject* left = world.Create("Left", o);
  left->transform().SetLocalPosition({-1, 0, 0});
  left->AddComponent<BoxCollider>();
  GameObject* right = world.Create("Right", o);
  right->transform().SetLocalPosition({2, 0, 0});
  right->AddComponent<BoxCollider>()->SetSize({2, 1, 1});  // twice the volume
  Steps(1);
  // Volume weights the centre: the left box counts 1 at x = -1 and the right one 2 at x = 2,
  // giving 3 / 3 = 1.
  EXPECT_NEAR(rb->centerOfMass().x, (-1 * 1 + 2 * 2) / 3.0f, 1e-4f);
  EXPECT_EQ(left->GetComponent<Collider>()->attachedRigidbody(), rb);
  // A push through the centre of mass moves it without turning.
  rb->AddForceAtPosition({0, 0, 3}, rb->worldCenterOfMass(), ForceMode::Impulse);
  Steps(5);
  EXPECT_LT(rb->angularVelocity().magnitude(), 1e-4f);
  rb->SetCenterOfMass({0, 0, 0});
  Steps(1);
  EXPECT_EQ(rb->worldCenterOfMass(), o->transform().position());
}

}  // namespace engine::test

namespace engine::test {

// Gravity goes in as a force, not as speed the body already has, so a body resting on a bouncy floor does not
// bounce on its own weight; a dropped one still bounces.
TEST_F(PhysicsTest, BouncyBodiesRestOnABouncyFloorAndBounceWhenDropped) {
  GameObject* floor = Box("Floor", {0, -0.5f, 0}, {40, 1, 40}, Kind::Static);
  floor->GetComponent<Collider>()->SetBounciness(1);
  GameObject* resting = Box("Resting", {0, 0.5f, 0}, {1, 1, 1}, Kind::Dynamic);
  resting->GetComponent<Collider>()->SetBounciness(1);
  GameObject* ball = Sphere("Ball", {10, 3, 0}, 0.5f, Kind::Dynamic);
  ball->GetComponent<Collider>()->SetBounciness(1);
  float highestAfterBounce = 0;
  bool bounced = false;
  for (int i = 0; i < 150; ++i) {
    Steps(1);
    const float vy = ball->GetComponent<Rigidbody>()->velocity().y;
    // Latched on the first upward speed, because the starting height of 3 would otherwise count
    // and pass the last check without a bounce.
    if (vy > 0) bounced = true;
    if (bounced) highestAfterBounce = std::max(highestAfterBounce, ball->transform().position().y);
  }
  EXPECT_NEAR(resting->transform().position().y, 0.5f, 0.01f);
  EXPECT_TRUE(resting->GetComponent<Rigidbody>()->IsSleeping());
  // The ball's centre drops from 3 to 0.5 at contact, so passing 2 means it won back more than 1.5
  // of those 2.5 units.
  EXPECT_GT(highestAfterBounce, 2.0f);
}

}  // namespace engine::test

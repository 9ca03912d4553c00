/*
 * Tows a trailer behind a truck through a BallJoint and checks when the joint holds and when it
 * lets go. The fixture sets both boxes on a long ground, lets them settle and leaves them unhooked
 * with the drive off. Each test then calls Hook and steps the world, because a hold begins only in
 * a fixed step, while a release shows at once.
 */
#include "PhysicsKit.h"
#include "engine/physics/BallJoint.h"

namespace engine::test {

namespace {

// Drives its body along +z at a fixed speed, as a car's drive would.
class Tug : public Behaviour {
 public:
  float speed = 4;
  void FixedUpdate() override {
    auto* rb = GetComponent<Rigidbody>();
    Vector3 v = rb->velocity();
    // Only z is replaced, so falling and sideways motion stay with the physics.
    v.z = speed;
    rb->SetVelocity(v);
  }
};

float Gap(GameObject* a, GameObject* b) {
  return Vector3::Distance(a->transform().position(), b->transform().position());
}

}  // namespace

class BallJointTest : public PhysicsTest {
 protected:
  void SetUp() override {
    PhysicsTest::SetUp();
    Box("Ground", {0, -0.5f, 0}, {400, 1, 40}, Kind::Static);
    truck = Box("Truck", {0, 0.6f, 0}, {2, 1, 4}, Kind::Dynamic);
    trailer = Box("Trailer", {0, 0.6f, -5.5f}, {2, 1, 4}, Kind::Dynamic);
    truck->GetComponent<Rigidbody>()->SetMass(2000);
    trailer->GetComponent<Rigidbody>()->SetMass(800);
    tug = truck->AddComponent<Tug>();
    tug->SetEnabled(false);
    joint = trailer->AddComponent<BallJoint>();
    // Both boxes start 0.1 m above the ground; ten steps, 0.3 s, let them land before a test
    // measures anything.
    Steps(10);
  }
  // The hitch sits midway between the truck's rear at z = -2 and the trailer's front at z = -3.5.
  void Hook() { joint->Connect(*truck->GetComponent<Rigidbody>(), {0, 0.6f, -2.75f}); }

  GameObject* truck = nullptr;
  GameObject* trailer = nullptr;
  Tug* tug = nullptr;
  BallJoint* joint = nullptr;
};

TEST_F(BallJointTest, HookedTrailerFollowsAtTheHitchAndStaysBehindOnceBroken) {
  const float gap = Gap(truck, trailer);
  Hook();
  EXPECT_FALSE(joint->holding()) << "the hold begins at the next fixed step";
  tug->SetEnabled(true);
  Steps(100);  // three seconds at 4 m/s
  ASSERT_TRUE(joint->holding());
  // 12 m of travel would bring the trailer to about 6.5; the bound of 5 leaves room for the start.
  EXPECT_GT(trailer->transform().position().z, 5) << "towed eleven metres from -5.5";
  EXPECT_NEAR(Gap(truck, trailer), gap, 0.1f) << "the trailer keeps its place behind the hitch";
  EXPECT_NEAR(Vector3::Distance(trailer->transform().TransformPoint(joint->anchor),
                                truck->transform().TransformPoint(joint->connectedAnchor)),
              0, 0.05f);

  joint->Break();
  EXPECT_FALSE(joint->holding());
  Steps(60);
  EXPECT_FALSE(joint->holding());
  // In 60 steps the truck drives about 7 m further.
  EXPECT_GT(Gap(truck, trailer), gap + 4) << "a broken hook tows nothing";
}

TEST_F(BallJointTest, LetsGoWhenEitherBodyLeavesAndHoldsAgainWhenItIsBack) {
  Hook();
  Steps(1);
  ASSERT_TRUE(joint->holding());

  // Losing a body ends the hold without waiting for a step, but getting it back needs one step to
  // hold again.
  truck->GetComponent<Rigidbody>()->SetEnabled(false);
  EXPECT_FALSE(joint->holding());
  Steps(2);
  EXPECT_FALSE(joint->holding());
  truck->GetComponent<Rigidbody>()->SetEnabled(true);
  Steps(1);
  EXPECT_TRUE(joint->holding());

  // A kinematic switch rebuilds the body in place; the hold goes on across it.
  truck->GetComponent<Rigidbody>()->SetIsKinematic(true);
  Steps(2);
  EXPECT_TRUE(joint->holding());
  truck->GetComponent<Rigidbody>()->SetIsKinematic(false);

  trailer->SetActive(false);
  EXPECT_FALSE(joint->holding());
  trailer->SetActive(true);
  Steps(1);
  EXPECT_TRUE(joint->holding());

  // The towing body destroyed under the hook: the trailer is free and the world steps on.
  Destroy(truck);
  Steps(3);
  EXPECT_FALSE(joint->holding());
  // The joint goes last, after the body it was connected to.
  Destroy(trailer);
  Steps(2);
}

}  // namespace engine::test

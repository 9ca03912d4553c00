/*
 * Checks which contact events behaviours hear, in which step and with what contents. Tests place
 * boxes, attach ContactProbes, step the world and compare the journal lines, whose step numbers
 * make the timing exact. DispatchSafety adds handlers that destroy, disable or spawn objects while
 * events are being delivered. The tests also cover changes made between steps: moved bodies,
 * switched triggers, disabled components and listeners added late.
 */
#include "engine/core/Registry.h"

#include "PhysicsKit.h"

namespace engine::test {

TEST_F(PhysicsTest, CollisionReachesBothSidesWithNormalsPointingAtEachReceiver) {
  GameObject* ground = Box("Ground", {0, -0.5f, 0}, {20, 1, 20}, Kind::Static);
  GameObject* crate = Box("Crate", {0, 2, 0}, {1, 1, 1}, Kind::Dynamic);
  ContactProbe* groundEars = Listen(ground);
  ContactProbe* crateEars = Listen(crate);
  // The crate's underside starts 1.5 m up and lands after about 0.55 s, some 19 steps, which
  // leaves plenty of steps for Stay events.
  Steps(60);
  const auto crateEnter = Lines("Crate.CollisionEnter(Ground)");
  ASSERT_EQ(crateEnter.size(), 1u);
  // Cuts out the "@<step>" suffix, so the ground's line below must carry the same step as the
  // crate's.
  const std::string step = crateEnter[0].substr(crateEnter[0].find('@'));
  EXPECT_EQ(Lines("Ground.CollisionEnter(Crate)"),
            std::vector<std::string>{"Ground.CollisionEnter(Crate)" + step});
  EXPECT_FALSE(Lines("Crate.CollisionStay(Ground)@60").empty());

  const Collision& onCrate = crateEars->collisions.front();
  const Collision& onGround = groundEars->collisions.front();
  ASSERT_GT(onCrate.contactCount, 0);
  ASSERT_EQ(onCrate.contactCount, onGround.contactCount);
  // Each side gets the normal pointing towards itself: up for the crate, down for the ground.
  EXPECT_NEAR(onCrate.GetContact(0).normal.y, 1, 1e-3f);
  EXPECT_NEAR(onGround.GetContact(0).normal.y, -1, 1e-3f);
  EXPECT_NEAR(onCrate.GetContact(0).point.y, 0, 0.05f);
  EXPECT_EQ(onCrate.gameObject(), ground);
  // The collision describes the other side. The ground has no Rigidbody, so the crate sees null,
  // while the ground sees the crate's body.
  EXPECT_EQ(onCrate.rigidbody.get(), nullptr);
  EXPECT_EQ(onGround.rigidbody.get(), crate->GetComponent<Rigidbody>());
  EXPECT_EQ(onGround.transform(), &crate->transform());
  EXPECT_EQ(onCrate.GetContact(0).thisCollider.get(), crate->GetComponent<Collider>());
  // The crate hit the ground falling: the ground comes up at it.
  EXPECT_GT(onCrate.relativeVelocity.y, 3.0f);
  EXPECT_EQ(onGround.relativeVelocity, -onCrate.relativeVelocity);
}

TEST_F(PhysicsTest, StaticAndKinematicPairsReportNothing) {
  // All four boxes overlap, so the empty journal comes from the kinds of the pairs and not from a
  // lack of contact.
  GameObject* a = Box("StaticA", {0, 0, 0}, {2, 2, 2}, Kind::Static);
  GameObject* b = Box("StaticB", {0.5f, 0, 0}, {2, 2, 2}, Kind::Static);
  GameObject* k = Box("KinematicK", {0, 0.5f, 0}, {1, 1, 1}, Kind::Kinematic);
  GameObject* l = Box("KinematicL", {0, 0.2f, 0}, {1, 1, 1}, Kind::Kinematic);
  for (GameObject* o : {a, b, k, l}) Listen(o);
  Steps(5);
  EXPECT_TRUE(journal.empty());
}

TEST_F(PhysicsTest, LiftingABodyOffEndsTheContactWithExit) {
  Box("Ground", {0, -0.5f, 0}, {20, 1, 20}, Kind::Static);
  GameObject* crate = Box("Crate", {0, 0.5f, 0}, {1, 1, 1}, Kind::Dynamic);
  Listen(crate);
  Steps(5);
  ASSERT_FALSE(Lines("Crate.CollisionStay(Ground)@5").empty());
  // Moved through the transform between steps; the next step must notice the parting and report
  // only the Exit.
  crate->transform().SetPosition({0, 10, 0});
  Steps(1);
  EXPECT_EQ(Lines("@6"), std::vector<std::string>{"Crate.CollisionExit(Ground)@6"});
}

// Two crates slide into a zone together; what a handler does to one of them must not disturb the rest of the
// batch, and frames of two fixed steps check the frame's second step too.
class DispatchSafety : public PhysicsTest {
 protected:
  void SetUp() override {
    PhysicsTest::SetUp();
    zone = Box("Zone", {0, 0, 0}, {4, 4, 4}, Kind::Static, true);
    zoneEars = Listen(zone);
    a = Runner("A", -0.5f);
    b = Runner("B", 0.5f);
  }
  // A runner's front face starts at x = -2.75 and the zone begins at -2. At 3 m/s, 0.09 m a step,
  // it gets there around the ninth step, in the fifth frame. The two runners are half a metre
  // apart in z and do not touch each other.
  GameObject* Runner(const std::string& name, float z) {
    GameObject* o = Box(name, {-3, 0, z}, {0.5f, 0.5f, 0.5f}, Kind::Dynamic);
    auto* rb = o->GetComponent<Rigidbody>();
    rb->SetUseGravity(false);
    rb->SetVelocity({3, 0, 0});
    Listen(o);
    return o;
  }
  // Each frame lasts 0.06 s and therefore holds two fixed steps.
  void Frames(int n) { world.Step(n, 2 * kDt); }

  GameObject* zone = nullptr;
  GameObject* a = nullptr;
  GameObject* b = nullptr;
  ContactProbe* zoneEars = nullptr;
};

TEST_F(DispatchSafety, DestroyInsideAHandlerSilencesTheObjectAtOnce) {
  zoneEars->react = [&](ContactProbe&, const std::string& hook, Collider& other) {
    if (hook == "TriggerEnter" && other.gameObject().name() == "A") Destroy(&other.gameObject());
  };
  Frames(10);
  EXPECT_EQ(Lines("Zone.TriggerEnter(A)").size(), 1u);
  // A was due the same TriggerEnter as the zone. The journal has no line from A, so its event must
  // be dropped even though the pair was already being delivered.
  EXPECT_TRUE(Lines("A.").empty());
  EXPECT_TRUE(Lines("Zone.TriggerStay(A)").empty());
  EXPECT_TRUE(Lines("Zone.TriggerExit(A)").empty());
  EXPECT_EQ(Lines("B.TriggerEnter(Zone)").size(), 1u);
  // B enters around step 9 of 20 and is still inside at the end, so it hears a Stay in each step
  // after that.
  EXPECT_GT(Lines("B.TriggerStay(Zone)").size(), 5u);
  EXPECT_EQ(GameObject::Find("A"), nullptr);
}

TEST_F(DispatchSafety, ReceiverDestroyingItselfStopsItsOtherBehaviours) {
  // GetComponent returns the probe the fixture added earlier, and the check below makes sure the
  // two differ. Both write the same text, so a second line would show that the second probe still
  // ran.
  ContactProbe* second = Listen(b);
  ContactProbe* first = b->GetComponent<ContactProbe>();
  ASSERT_NE(first, second);
  first->react = [](ContactProbe& self, const std::string& hook, Collider&) {
    if (hook == "TriggerEnter") Destroy(&self.gameObject());
  };
  Frames(10);
  EXPECT_EQ(Lines("B.TriggerEnter(Zone)").size(), 1u);  // the first probe's, not the second's
  // Zone may be told before or after B destroys itself; either order is accepted, but a Stay is
  // not.
  EXPECT_TRUE(Lines("Zone.TriggerEnter(B)").size() <= 1u);
  EXPECT_TRUE(Lines("Zone.TriggerStay(B)").empty());
}

TEST_F(DispatchSafety, DeactivatingInsideAHandlerDropsThePairWithoutExitAndReactivatingEntersAgain) {
  zoneEars->react = [&](ContactProbe&, const std::string& hook, Collider& other) {
    if (hook == "TriggerEnter" && other.gameObject().name() == "A") other.gameObject().SetActive(false);
  };
  Frames(8);
  EXPECT_TRUE(Lines("A.").empty());
  EXPECT_TRUE(Lines("Zone.TriggerExit(A)").empty());
  EXPECT_TRUE(Lines("Zone.TriggerStay(A)").empty());
  // Cleared first, or the handler would deactivate A again on its next Enter.
  zoneEars->react = nullptr;
  a->SetActive(true);
  Frames(1);
  // One Enter from before the deactivation and one from after it. A itself hears only the later
  // one, because it was already inactive when its turn came the first time.
  EXPECT_EQ(Lines("Zone.TriggerEnter(A)").size(), 2u);
  EXPECT_EQ(Lines("A.TriggerEnter(Zone)").size(), 1u);
}

TEST_F(DispatchSafety, DisablingAColliderInsideAHandlerGivesNoExit) {
  zoneEars->react = [&](ContactProbe&, const std::string& hook, Collider& other) {
    // Only the collider is switched off; the object and its probe stay active and still must hear
    // nothing.
    if (hook == "TriggerEnter" && other.gameObject().name() == "B") other.SetEnabled(false);
  };
  Frames(10);
  EXPECT_TRUE(Lines("B.").empty());
  EXPECT_TRUE(Lines("Zone.TriggerExit(B)").empty());
  EXPECT_EQ(Lines("A.TriggerEnter(Zone)").size(), 1u);
}

TEST_F(DispatchSafety, ObjectsSpawnedInsideAHandlerJoinAtTheNextStep) {
  GameObject* spawned = nullptr;
  int64_t spawnStep = 0;
  zoneEars->react = [&](ContactProbe&, const std::string& hook, Collider& other) {
    // Reacts to A alone and only once, so a single copy is made.
    if (hook != "TriggerEnter" || other.gameObject().name() != "A" || spawned) return;
    spawned = Instantiate(a, Vector3(0, 0, 1.5f), Quaternion::identity());
    spawnStep = PhysicsStep();
  };
  Frames(6);
  ASSERT_NE(spawned, nullptr);
  const auto enters = Lines("A(Clone).TriggerEnter(Zone)");
  ASSERT_EQ(enters.size(), 1u);
  // The copy is placed inside the zone during a step that is already being reported, so its Enter
  // carries the number of the following step.
  EXPECT_EQ(enters[0], "A(Clone).TriggerEnter(Zone)@" + std::to_string(spawnStep + 1));
  // The copy took the settings, not the motion: it stays where it was put.
  auto* copy = spawned->GetComponent<Rigidbody>();
  EXPECT_FALSE(copy->useGravity());
  EXPECT_EQ(copy->velocity(), Vector3());
  EXPECT_NEAR(spawned->transform().position().x, 0, 1e-4f);
}

TEST_F(PhysicsTest, SwitchingToKinematicInsideACollisionHandlerFreezesTheBody) {
  Box("Ground", {0, -0.5f, 0}, {20, 1, 20}, Kind::Static);
  GameObject* crate = Box("Crate", {0, 3, 0}, {1, 1, 1}, Kind::Dynamic);
  ContactProbe* ears = Listen(crate);
  Vector3 frozenAt;
  // The switch happens in the middle of event delivery. The velocity must read zero straight away,
  // and the position noted here must still be the crate's after the remaining steps.
  ears->react = [&](ContactProbe& self, const std::string& hook, Collider&) {
    if (hook != "CollisionEnter") return;
    auto* rb = self.GetComponent<Rigidbody>();
    rb->SetIsKinematic(true);
    EXPECT_EQ(rb->velocity(), Vector3());
    frozenAt = self.transform().position();
  };
  Steps(60);
  ASSERT_EQ(Lines("Crate.CollisionEnter(Ground)").size(), 1u);
  EXPECT_EQ(crate->transform().position(), frozenAt);
  // A kinematic body and a static one no longer touch as far as events go: the contact ends with Exit.
  EXPECT_EQ(Lines("Crate.CollisionExit(Ground)").size(), 1u);
  EXPECT_TRUE(Lines("Crate.CollisionStay(Ground)").empty());
}

TEST_F(PhysicsTest, SolidTurnedTriggerLetsTheBodyThroughWithExitThenEnter) {
  GameObject* floor = Box("Floor", {0, -0.5f, 0}, {20, 1, 20}, Kind::Static);
  GameObject* crate = Box("Crate", {0, 0.5f, 0}, {1, 1, 1}, Kind::Dynamic);
  Listen(crate);
  Steps(5);
  ASSERT_FALSE(Lines("Crate.CollisionStay(Floor)@5").empty());
  floor->GetComponent<Collider>()->SetIsTrigger(true);
  Steps(1);
  // The solid contact ends and the trigger contact begins in the same step, with the Exit first.
  EXPECT_EQ(Lines("@6"),
            (std::vector<std::string>{"Crate.CollisionExit(Floor)@6", "Crate.TriggerEnter(Floor)@6"}));
  // With the floor open the crate falls freely; once its centre is below -1.5 it has left the
  // floor, hence exactly one TriggerExit.
  Steps(40);
  EXPECT_LT(crate->transform().position().y, -2.0f);
  EXPECT_EQ(Lines("Crate.TriggerExit(Floor)").size(), 1u);
  // And back to solid: it stops the next crate.
  floor->GetComponent<Collider>()->SetIsTrigger(false);
  GameObject* next = Box("Next", {3, 1, 0}, {1, 1, 1}, Kind::Dynamic);
  Steps(60);
  EXPECT_NEAR(next->transform().position().y, 0.5f, 0.05f);
}

TEST_F(PhysicsTest, DisabledColliderLeavesSilentlyAndReenabledEntersAgain) {
  // The crate starts inside the zone and only the crate listens, so the whole journal can be
  // compared.
  GameObject* zone = Box("Zone", {0, 0, 0}, {4, 4, 4}, Kind::Static, true);
  GameObject* crate = Box("Crate", {0, 0, 0}, {1, 1, 1}, Kind::Dynamic);
  crate->GetComponent<Rigidbody>()->SetUseGravity(false);
  Listen(crate);
  Steps(2);
  auto* c = zone->GetComponent<Collider>();
  // Steps 3 to 5 pass with the zone off and leave no line, not even an Exit. Step 6 is the first
  // with it on again and brings Enter, not Stay.
  c->SetEnabled(false);
  Steps(3);
  c->SetEnabled(true);
  Steps(1);
  EXPECT_EQ(journal, (std::vector<std::string>{"Crate.TriggerEnter(Zone)@1", "Crate.TriggerStay(Zone)@2",
                                               "Crate.TriggerEnter(Zone)@6"}));
}

TEST_F(PhysicsTest, DisabledBodyLeavesItsColliderStatic) {
  Box("Ground", {0, -0.5f, 0}, {20, 1, 20}, Kind::Static);
  GameObject* crate = Box("Crate", {0, 3, 0}, {1, 1, 1}, Kind::Dynamic);
  auto* rb = crate->GetComponent<Rigidbody>();
  // After 0.15 s the crate is still in the air, so holding its height below shows that it no
  // longer falls.
  Steps(5);
  rb->SetEnabled(false);
  const Vector3 heldAt = crate->transform().position();
  Steps(10);
  EXPECT_EQ(crate->transform().position(), heldAt);
  EXPECT_EQ(crate->GetComponent<Collider>()->attachedRigidbody(), nullptr);
  RaycastHit hit;
  // A ray from above meets the crate before the ground, which shows that its collider is still in
  // the world without a body.
  ASSERT_TRUE(Physics::Raycast({0, 10, 0}, {0, -1, 0}, hit));
  EXPECT_EQ(hit.collider->gameObject().name(), "Crate");
  rb->SetEnabled(true);
  Steps(60);
  EXPECT_NEAR(crate->transform().position().y, 0.5f, 0.05f);
}

}  // namespace engine::test

namespace engine::test {

// Contact events go only to behaviours that handle them: a pair where neither side listens is not even
// recorded, and a listener added to a body already at rest on the ground hears it enter from the next step.
class SteersOnly : public Behaviour {
 public:
  void Update() override {}
};

TEST_F(PhysicsTest, OnlyBehavioursWithAContactHandlerListenAndALateListenerHearsTheNextStep) {
  Box("Ground", {0, -0.5f, 0}, {20, 1, 20}, Kind::Static);
  GameObject* crate = Box("Crate", {0, 0.5f, 0}, {1, 1, 1}, Kind::Dynamic);
  crate->AddComponent<SteersOnly>();
  Steps(10);
  EXPECT_TRUE(crate->contactListeners().empty());
  EXPECT_TRUE(journal.empty());

  ContactProbe* ears = Listen(crate);
  ASSERT_EQ(crate->contactListeners(), std::vector<Behaviour*>{ears});
  // The crate has been resting for ten steps, yet the new listener hears Enter first and Stay only
  // in the step after.
  Steps(1);
  EXPECT_EQ(Lines("Crate.CollisionEnter(Ground)").size(), 1u);
  Steps(1);
  EXPECT_EQ(Lines("Crate.CollisionStay(Ground)").size(), 1u);

  // Removed at once, without waiting for the end of a frame, so the list is checked before the
  // next step.
  DestroyImmediate(ears);
  EXPECT_TRUE(crate->contactListeners().empty());
  journal.clear();
  Steps(2);
  EXPECT_TRUE(journal.empty());
}

}  // namespace engine::test

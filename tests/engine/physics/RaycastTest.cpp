/*
 * Casts rays through a small scene and checks what they hit, in which order and with what details.
 * Near, static on layer 8, and Far, a body on layer 9, stand in line on the x axis, so a ray along
 * +x from the origin meets Near first unless a mask, a trigger or its starting point changes that.
 * Further tests add objects to this line or build their own scene away from it.
 */
#include "PhysicsKit.h"

namespace engine::test {

class Raycast : public PhysicsTest {
 protected:
  void SetUp() override {
    PhysicsTest::SetUp();
    // The boxes are 1 wide, so their front faces are at 4.5 and 9.5; the distances expected below
    // come from that.
    near_ = Box("Near", {5, 0, 0}, {1, 1, 1}, Kind::Static);
    near_->SetLayer(8);
    far_ = Box("Far", {10, 0, 0}, {1, 1, 1}, Kind::Dynamic);
    // Without this Far would drop out of the line as soon as a test steps the world.
    far_->GetComponent<Rigidbody>()->SetUseGravity(false);
    far_->SetLayer(9);
  }
  GameObject* near_ = nullptr;
  GameObject* far_ = nullptr;
};

TEST_F(Raycast, NearestHitOnTheAskedLayersWithPointNormalAndBody) {
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {1, 0, 0}, hit));
  EXPECT_EQ(hit.collider->gameObject().name(), "Near");
  EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);
  EXPECT_EQ(hit.point, Vector3(4.5f, 0, 0));
  EXPECT_NEAR(hit.normal.x, -1, 1e-4f);
  EXPECT_EQ(hit.rigidbody.get(), nullptr);
  EXPECT_EQ(hit.transform(), &near_->transform());

  // The mask has one bit per layer. 1 << 9 lets only Far through, and 1 << 3 matches nothing here.
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {1, 0, 0}, Mathf::Infinity, 1 << 9, hit));
  EXPECT_EQ(hit.collider->gameObject().name(), "Far");
  EXPECT_NEAR(hit.distance, 9.5f, 1e-3f);
  EXPECT_EQ(hit.rigidbody.get(), far_->GetComponent<Rigidbody>());
  EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {1, 0, 0}, Mathf::Infinity, 1 << 3));

  // "Ignore Raycast" is left out unless asked for.
  near_->SetLayer(Physics::kIgnoreRaycastLayer);
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {1, 0, 0}, hit));
  EXPECT_EQ(hit.collider->gameObject().name(), "Far");
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {1, 0, 0}, Mathf::Infinity, Physics::kAllLayers, hit));
  EXPECT_EQ(hit.collider->gameObject().name(), "Near");
}

TEST_F(Raycast, StopsAtMaxDistance) {
  // The two lengths lie on either side of Near's face at 4.5.
  EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {1, 0, 0}, 4.4f));
  EXPECT_TRUE(Physics::Raycast({0, 0, 0}, {1, 0, 0}, 4.6f));
  // A zero direction is no ray at all and hits nothing.
  EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 0}, 100.0f));
}

TEST_F(Raycast, TriggersAreHitOnlyWhenTheQueryOrTheSettingSaysSo) {
  // The zone's face is at 1.5, ahead of Near, so the name of the hit tells whether triggers were
  // counted.
  Box("Zone", {2, 0, 0}, {1, 1, 1}, Kind::Static, true);
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {1, 0, 0}, Mathf::Infinity, Physics::kDefaultRaycastLayers, hit,
                               QueryTriggerInteraction::Collide));
  EXPECT_EQ(hit.collider->gameObject().name(), "Zone");
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {1, 0, 0}, Mathf::Infinity, Physics::kDefaultRaycastLayers, hit,
                               QueryTriggerInteraction::Ignore));
  EXPECT_EQ(hit.collider->gameObject().name(), "Near");
  // The global setting applies when the call names no trigger mode. It outlives the test, so it is
  // set back to true below.
  Physics::queriesHitTriggers = false;
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {1, 0, 0}, hit));
  EXPECT_EQ(hit.collider->gameObject().name(), "Near");
  Physics::queriesHitTriggers = true;
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {1, 0, 0}, hit));
  EXPECT_EQ(hit.collider->gameObject().name(), "Zone");
}

TEST_F(Raycast, ColliderTheRayStartsInsideIsNotReported) {
  Sphere("Ball", {0, 0, 0}, 1, Kind::Static);
  RaycastHit hit;
  // The ray starts at Near's centre, passes over it and reports Far.
  ASSERT_TRUE(Physics::Raycast({5, 0, 0}, {1, 0, 0}, hit));
  EXPECT_EQ(hit.collider->gameObject().name(), "Far");
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {1, 0, 0}, hit));
  EXPECT_EQ(hit.collider->gameObject().name(), "Near");
  // From outside the ball, going through it, the ball is hit first.
  ASSERT_TRUE(Physics::Raycast({-3, 0, 0}, {1, 0, 0}, hit));
  EXPECT_EQ(hit.collider->gameObject().name(), "Ball");
  // From x = -3 to the ball's surface at -1.
  EXPECT_NEAR(hit.distance, 2, 1e-3f);
}

TEST_F(Raycast, AllHitsComeNearestFirst) {
  Box("Zone", {2, 0, 0}, {1, 1, 1}, Kind::Static, true);
  const auto hits = Physics::RaycastAll({0, 0, 0}, {1, 0, 0}, 20.0f);
  ASSERT_EQ(hits.size(), 3u);
  EXPECT_EQ(hits[0].collider->gameObject().name(), "Zone");
  EXPECT_EQ(hits[1].collider->gameObject().name(), "Near");
  EXPECT_EQ(hits[2].collider->gameObject().name(), "Far");
  EXPECT_LT(hits[0].distance, hits[1].distance);
  // The ray ends at 1, before the zone begins at 1.5.
  EXPECT_TRUE(Physics::RaycastAll({0, 0, 0}, {1, 0, 0}, 1.0f).empty());
}

TEST_F(Raycast, SeesWhatCodeMovedSinceTheLastStepAndThePartsOfABody) {
  Steps(1);
  // No step runs between the move and the query, so the query itself must take up the new
  // position.
  near_->transform().SetPosition({5, 10, 0});
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({0, 10, 0}, {1, 0, 0}, hit));
  EXPECT_EQ(hit.collider->gameObject().name(), "Near");

  // A body made of two colliders reports the part that was hit and the body.
  GameObject* boat = Box("Boat", {0, -10, 0}, {1, 1, 1}, Kind::Kinematic);
  // The mast has a collider but no body of its own; it belongs to the boat's. Its centre is at y =
  // -10 + 3 = -7, the height of the ray below.
  GameObject* mast = world.Create("Mast", boat);
  mast->transform().SetLocalPosition({0, 3, 0});
  mast->AddComponent<BoxCollider>();
  ASSERT_TRUE(Physics::Raycast({-5, -7, 0}, {1, 0, 0}, hit));
  EXPECT_EQ(hit.collider->gameObject().name(), "Mast");
  EXPECT_EQ(hit.rigidbody.get(), boat->GetComponent<Rigidbody>());
  // With a body present the transform is the body's, although the collider is the mast's.
  EXPECT_EQ(hit.transform(), &boat->transform());
  ASSERT_TRUE(Physics::Raycast({-5, -10, 0}, {1, 0, 0}, hit));
  EXPECT_EQ(hit.collider->gameObject().name(), "Boat");
}

TEST_F(Raycast, MeshColliderIsHitFromItsFrontOnly) {
  GameObject* ground = world.Create("Terrain");
  auto* mesh = ground->AddComponent<MeshCollider>();
  // Two triangles of a 20 x 20 floor at y = -5, facing up.
  mesh->SetTriangles({{-10, -5, -10}, {10, -5, -10}, {10, -5, 10}, {-10, -5, 10}}, {0, 2, 1, 0, 3, 2});
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({1, 0, 1}, {0, -1, 0}, hit));
  EXPECT_EQ(hit.collider.get(), mesh);
  EXPECT_NEAR(hit.distance, 5, 1e-3f);
  EXPECT_NEAR(hit.normal.y, 1, 1e-4f);
  // The floor is 3 above the start and the ray is 5 long, so it misses because it comes from
  // behind, not because it is too short.
  EXPECT_FALSE(Physics::Raycast({1, -8, 1}, {0, 1, 0}, 5.0f));
}

TEST_F(Raycast, LayerMatrixSeparatesBodiesAtOnce) {
  GameObject* ground = Box("Ground", {0, -20.5f, 0}, {10, 1, 10}, Kind::Static);
  // Its underside is exactly on the ground's top at y = -20, so it rests from the start.
  GameObject* crate = Box("Crate", {0, -19.5f, 0}, {1, 1, 1}, Kind::Dynamic);
  ground->SetLayer(4);
  crate->SetLayer(5);
  Steps(5);
  EXPECT_NEAR(crate->transform().position().y, -19.5f, 0.05f);
  Physics::IgnoreLayerCollision(4, 5);
  // Set as (4, 5) and read as (5, 4): the order of the layers does not matter.
  EXPECT_TRUE(Physics::GetIgnoreLayerCollision(5, 4));
  // The crate was already at rest in contact, and must still fall through. 0.6 s of free fall is
  // about 1.8 m, well past the bound.
  Steps(20);
  EXPECT_LT(crate->transform().position().y, -20.5f);
}

}  // namespace engine::test

#pragma once
// The Bullet world behind the physics components. Only the physics module's own sources include this.
#include <cstdint>
#include <memory>
#include <vector>

#include <btBulletCollisionCommon.h>
#include <btBulletDynamicsCommon.h>

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/internal/ContactTracker.h"
#include "engine/physics/internal/Records.h"

namespace engine {
class BallJoint;
class GameObject;
class Rigidbody;
class WaterVolume;
}  // namespace engine

namespace engine::physics_detail {

/// Owns the Bullet world and the records of every collider, body and water volume in it. Membership changes
/// (a collider or body appearing, a shape or trigger switch) are recorded at once and built into Bullet at
/// the next flush, which runs before every step and query, so an object made active in several hooks is
/// built once.
class PhysicsWorld {
 public:
  PhysicsWorld();
  ~PhysicsWorld();
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  void AddCollider(Collider& c);
  void RemoveCollider(Collider& c);
  /// The collider's shape, trigger switch or material changed: rebuild it, keeping its identity.
  void RebuildCollider(Collider& c);

  void AddBody(Rigidbody& rb);
  void RemoveBody(Rigidbody& rb);
  /// Kinematic switch: take the body out and put it back in its new mode, at rest.
  void SwitchMode(Rigidbody& rb);
  /// Mass, centre of mass or continuous detection changed.
  void RefreshMass(Rigidbody& rb);
  /// Frozen axes changed.
  void RefreshConstraints(Rigidbody& rb);

  void AddWater(WaterVolume& w);
  void RemoveWater(WaterVolume& w);

  void AddJoint(BallJoint& j);
  void RemoveJoint(BallJoint& j);
  /// Takes the joint's constraint out of Bullet; the next step makes it again if the joint still holds a
  /// body.
  void ReleaseJoint(JointRec& r);

  /// Brings Bullet up to date with the recorded membership.
  void Flush();
  /// One fixed step: push moved objects, integrate our forces, step Bullet once, pull poses, collect and
  /// dispatch the step's events.
  void Step(float dt);
  /// The layer matrix changed: re-pair every object.
  void RefilterAll();

  /// Ray test; fills `closest` or appends to `all` (sorted by distance).
  bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, uint32_t layerMask,
               bool hitTriggers, RaycastHit* closest, std::vector<RaycastHit>* all);

  /// The identity the collider has in the world, 0 when it is not in it.
  static uint64_t LiveId(const Collider& c) { return c.live_.rec ? c.live_.rec->id : 0; }
  /// The record of the body a collider belongs to or moves with, searching its object and the ones above.
  static BodyRec* FindBody(const Collider& c);

  btDiscreteDynamicsWorld& bullet() { return world_; }
  size_t colliderCount() const { return colliders_.size(); }
  size_t bodyCount() const { return bodies_.size(); }
  size_t jointCount() const { return joints_.size(); }
  size_t pairCount() const { return tracker_.pairCount(); }
  /// Time spent inside Bullet's own step since the world began, for measuring what our step adds to it.
  double bulletSeconds() const { return bulletSeconds_; }

 private:
  class Dispatcher;
  class PairFilter;

  void Unbuild(ColliderRec& r);
  void SetOwner(ColliderRec& r, BodyRec* body);
  void BuildOwn(ColliderRec& r);
  void RebuildBody(BodyRec& b);
  std::unique_ptr<btCollisionShape> MakeShape(ColliderRec& r, const Vector3& scale);
  void AddBullet(btCollisionObject* o, int layer, bool body);
  void RemoveBullet(btCollisionObject* o, bool body);
  void WakeAround(const btCollisionObject* o);
  void SyncBeforeStep();
  /// Makes, refreshes or drops each joint's constraint to match the bodies now in Bullet.
  void SyncJoints();
  void ReleaseJointsOf(const btRigidBody* body);
  void SyncOwnObject(ColliderRec& r);
  void ApplyForces(float dt);
  void ApplyWater(BodyRec& b, btVector3& force, btVector3& torque);
  void PullPoses();
  void CollectContacts();
  void CollectTriggers();

  std::unique_ptr<btDefaultCollisionConfiguration> config_;
  std::unique_ptr<Dispatcher> dispatcher_;
  std::unique_ptr<btDbvtBroadphase> broadphase_;
  std::unique_ptr<PairFilter> filter_;
  std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
  btDiscreteDynamicsWorld world_;

  std::vector<std::unique_ptr<ColliderRec>> colliders_;
  std::vector<std::unique_ptr<BodyRec>> bodies_;
  std::vector<WaterVolume*> waters_;
  std::vector<std::unique_ptr<JointRec>> joints_;
  // Shapes taken out of a body's compound stay alive until the body is rebuilt at the next flush.
  std::vector<std::unique_ptr<btCollisionShape>> graveShapes_;
  std::vector<std::unique_ptr<btTriangleMesh>> graveMeshes_;
  bool dirty_ = false;
  bool rehome_ = false;
  uint64_t nextId_ = 1;
  int64_t stepIndex_ = 0;
  double bulletSeconds_ = 0;
  int64_t syncedFrame_ = -1;
  int64_t syncedStep_ = -1;
  ContactTracker tracker_;
  std::vector<const btCollisionObject*> candidates_;
};

}  // namespace engine::physics_detail

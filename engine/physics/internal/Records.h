#pragma once
// What the physics world keeps for each collider and body that is in it.
#include <cstdint>
#include <memory>
#include <vector>

#include <btBulletDynamicsCommon.h>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {
class BallJoint;
class Collider;
class Rigidbody;
}  // namespace engine

namespace engine::physics_detail {

/// Tells the world's callbacks what a Bullet object stands for (its user index).
enum ObjectKind : int { kBodyObject = 1, kColliderObject = 2 };

struct BodyRec;
class PhysicsWorld;

/// One enabled, active collider. It is "built" once Bullet has its shape: as a child of its body's shape, or
/// as an object of its own (static solids and all triggers).
struct ColliderRec {
  Collider* collider = nullptr;
  PhysicsWorld* world = nullptr;  ///< the world holding it, whichever engine is running when it leaves
  uint64_t id = 0;                ///< fresh each time the collider enters the world; events are keyed by it
  size_t index = 0;               ///< place in the world's list
  BodyRec* body = nullptr;        ///< the body it belongs to (solid) or moves with (trigger)
  bool trigger = false;
  bool built = false;
  bool leftOut = false;  ///< a mesh that cannot join its body: reported once, not built
  int layer = 0;
  std::unique_ptr<btCollisionShape> shape;
  std::unique_ptr<btTriangleMesh> mesh;
  std::unique_ptr<btCollisionObject> object;  ///< own object; none while part of a body
  // The pose and scale last given to Bullet, to notice code moving the object.
  Vector3 syncedPos;
  Quaternion syncedRot;
  Vector3 syncedScale;
  // For a collider below its body's object: its pose relative to that object, composed from local values.
  Vector3 chainPos;
  Quaternion chainRot;
  Vector3 chainScale;
};

/// One buoyancy sample: an eighth of a solid collider's box, in the body's centre-of-mass frame.
struct FloatPoint {
  btVector3 centre;
  btVector3 axes[3];  ///< the cell's half extents along the collider's axes
  float volume;       ///< share of the collider's volume the cell carries
};

/// One enabled, active Rigidbody.
struct BodyRec {
  Rigidbody* rb = nullptr;
  PhysicsWorld* world = nullptr;
  size_t index = 0;
  std::unique_ptr<btRigidBody> body;  ///< none until the world is next flushed
  std::unique_ptr<btCompoundShape> compound;
  std::unique_ptr<btEmptyShape> empty;
  std::vector<ColliderRec*> members;  ///< solid colliders, in compound order
  std::vector<ColliderRec*> parts;    ///< the members that made it into the shape, by child index
  bool dirty = true;
  int layer = 0;
  Vector3 com;  ///< centre of mass from the object's position, in its rotated frame
  btVector3 localInertia{0, 0, 0};
  float volume = 0;
  std::vector<FloatPoint> floatPoints;
  float submerged = 0;
  float waterLinearDrag = 0;
  float waterAngularDrag = 0;
  bool moved = false;  ///< a MovePosition/MoveRotation was used in this step
  Vector3 syncedPos;
  Quaternion syncedRot;
  Vector3 syncedScale;
  Vector3 preStepVelocity;
};

/// One enabled, active joint. Its constraint exists while both of its bodies are in Bullet.
struct JointRec {
  BallJoint* joint = nullptr;
  PhysicsWorld* world = nullptr;
  size_t index = 0;
  std::unique_ptr<btPoint2PointConstraint> constraint;
  // The bodies the constraint was made for; a body rebuilt from scratch gets a fresh constraint.
  const btRigidBody* a = nullptr;
  const btRigidBody* b = nullptr;
};

}  // namespace engine::physics_detail

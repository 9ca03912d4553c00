/*
 * Runs the Bullet world behind the engine's colliders, rigidbodies, ball joints and water.
 * Components are tracked by records, and changes to them mostly just set dirty flags; Flush later
 * turns those into Bullet shapes and bodies, so several edits cost one rebuild. Step copies poses
 * and layers in, flushes, updates joints, applies forces, lets Bullet simulate, writes poses back,
 * then passes contacts and trigger overlaps to the tracker, which calls game code last. Raycast
 * does the same catching up before it queries. Bullet objects carry a user index and a pointer to
 * their record, which is how filters and results find the way back.
 */
#include "engine/physics/internal/PhysicsWorld.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/BallJoint.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/WaterVolume.h"
#include "engine/physics/internal/BulletMath.h"
#include "engine/physics/internal/Overlap.h"
#include "engine/platform/Debug.h"

namespace engine::physics_detail {

namespace {

// What the filters need to know about a Bullet object.
struct Participant {
  bool trigger = false;
  bool dynamic = false;
  int layer = 0;
  const BodyRec* body = nullptr;
  // Null for a body, since one body may stand for several colliders. Its `layer` is then that of
  // the body's own object, and code that needs the exact collider looks it up with PartOf.
  const ColliderRec* rec = nullptr;
};

Participant Describe(const btCollisionObject* o) {
  Participant p;
  if (o->getUserIndex() == kBodyObject) {
    const auto* b = static_cast<const BodyRec*>(o->getUserPointer());
    p.layer = b->layer;
    p.body = b;
    // Read from the component, not from Bullet's flags, so a switch of mode shows here before the
    // body has been rebuilt.
    p.dynamic = !b->rb->isKinematic();
  } else {
    const auto* r = static_cast<const ColliderRec*>(o->getUserPointer());
    p.trigger = r->trigger;
    p.layer = r->layer;
    p.body = r->body;
    p.rec = r;
  }
  return p;
}

constexpr float kSleepLinear = 0.1f;
constexpr float kSleepAngular = 0.1f;

bool LayersCollide(int a, int b) {
  // Bit b of a's mask decides: with b = 3 the mask is shifted right by three and its lowest bit
  // tested.
  return ((Physics::LayerCollisionMask(a) >> b) & 1u) != 0;
}

// Solid pairs need a dynamic body on one side; triggers never pair in Bullet (they are tested after the
// step).
bool SolidsPair(const Participant& a, const Participant& b) {
  // Trigger colliders still live in the broadphase, where CollectTriggers and raycasts find them;
  // refusing the pair here only keeps them away from the solver.
  if (a.trigger || b.trigger) return false;
  if (!LayersCollide(a.layer, b.layer)) return false;
  // Two static or kinematic objects cannot push each other, so such pairs produce no manifolds and
  // hence no collision events.
  return a.dynamic || b.dynamic;
}

Vector3 Abs(const Vector3& v) {
  return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)};
}

// Where the collider's shape sits in its object's local space.
Vector3 ShapeOffset(const Collider& c) {
  switch (c.shape()) {
    case Collider::Shape::Box:
      return static_cast<const BoxCollider&>(c).center();
    case Collider::Shape::Sphere:
      return static_cast<const SphereCollider&>(c).center();
    case Collider::Shape::Capsule:
      return static_cast<const CapsuleCollider&>(c).center();
    case Collider::Shape::Mesh:
      // Mesh vertices are already in the object's space, so there is no offset to add.
      return {};
  }
  return {};
}

btTransform OwnTransform(const Collider& c, const Vector3& p, const Quaternion& q, const Vector3& s) {
  // The offset is scaled, then rotated, then added to the position. An offset of (0, 1, 0) on an
  // unrotated object of scale 2 puts the shape 2 above the object. The scale keeps its sign here,
  // while MakeShape drops it for box, sphere and capsule sizes.
  return ToBt(p + q * Vector3::Scale(ShapeOffset(c), s), q);
}

btVector3 LinearFactor(RigidbodyConstraints c) {
  // Bullet multiplies impulses by this factor per axis, so 0 freezes the axis and 1 leaves it
  // free.
  return {HasFlag(c, RigidbodyConstraints::FreezePositionX) ? 0.0f : 1.0f,
          HasFlag(c, RigidbodyConstraints::FreezePositionY) ? 0.0f : 1.0f,
          HasFlag(c, RigidbodyConstraints::FreezePositionZ) ? 0.0f : 1.0f};
}
btVector3 AngularFactor(RigidbodyConstraints c) {
  return {HasFlag(c, RigidbodyConstraints::FreezeRotationX) ? 0.0f : 1.0f,
          HasFlag(c, RigidbodyConstraints::FreezeRotationY) ? 0.0f : 1.0f,
          HasFlag(c, RigidbodyConstraints::FreezeRotationZ) ? 0.0f : 1.0f};
}

// Pose of `obj` relative to `ancestor`, composed from local values only, so it does not drift while the
// ancestor moves.
void ChainTo(const GameObject& obj, const GameObject& ancestor, Vector3& pos, Quaternion& rot,
             Vector3& scale) {
  pos = {};
  rot = Quaternion::identity();
  scale = Vector3::one();
  for (const GameObject* o = &obj; o && o != &ancestor; o = o->parentObject()) {
    const Transform& t = o->transform();
    // Each pass carries the result from the frame of `o` into its parent's frame, so `pos` must be
    // updated before `scale` and `rot` take in this level. A child at x = 1 under a parent at x =
    // 5 with scale 2 and no rotation ends at 5 + 2 * 1 = 7.
    pos = t.localPosition() + t.localRotation() * Vector3::Scale(t.localScale(), pos);
    rot = t.localRotation() * rot;
    scale = Vector3::Scale(t.localScale(), scale);
  }
}

// Finds the collider behind a Bullet result. The index counts the children of a compound; for a
// body with a single bare shape it may be -1 or a triangle number, so it is used only when the
// body has a compound. Callers must handle null.
ColliderRec* PartOf(const btCollisionObject* o, int index) {
  if (o->getUserIndex() == kColliderObject) return static_cast<ColliderRec*>(o->getUserPointer());
  auto* b = static_cast<BodyRec*>(o->getUserPointer());
  if (b->parts.empty()) return nullptr;
  // Parts of a body waiting to be rebuilt may be gone (null).
  if (b->compound && index >= 0 && static_cast<size_t>(index) < b->parts.size())
    return b->parts[static_cast<size_t>(index)];
  // Without a compound the body has at most one part, which is the answer whatever the index says.
  return b->parts[0];
}

Vector3 PreStepVelocity(const btCollisionObject* o) {
  // Colliders without a body count as standing still, even when code moves them.
  if (o->getUserIndex() != kBodyObject) return {};
  return static_cast<const BodyRec*>(o->getUserPointer())->preStepVelocity;
}

struct CollectProxies : btBroadphaseAabbCallback {
  std::vector<const btCollisionObject*>* out = nullptr;
  bool process(const btBroadphaseProxy* proxy) override {
    out->push_back(static_cast<const btCollisionObject*>(proxy->m_clientObject));
    return true;
  }
};

struct WakeProxies : btBroadphaseAabbCallback {
  const btCollisionObject* self = nullptr;
  bool process(const btBroadphaseProxy* proxy) override {
    auto* o = static_cast<btCollisionObject*>(proxy->m_clientObject);
    // Static and kinematic objects are passed over: only bodies that can fall or be pushed gain
    // from waking.
    if (o != self && o->getInternalType() == btCollisionObject::CO_RIGID_BODY &&
        !o->isStaticOrKinematicObject())
      o->activate(true);
    return true;
  }
};

// Which parts of the other object touch the trigger, at distance 0 or less.
struct TriggerPairTest : btCollisionWorld::ContactResultCallback {
  const btCollisionObject* self = nullptr;
  // Child indices already reported, each kept once, because Bullet may report several points per
  // child. At most eight parts of one object are recorded per trigger and step; further ones are
  // dropped.
  int found[8];
  int count = 0;
  btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int,
                           const btCollisionObjectWrapper* w1, int, int) override {
    if (cp.getDistance() > 0) return 0;
    const btCollisionObjectWrapper* other = w0->getCollisionObject() == self ? w1 : w0;
    const int index = other->m_index;
    for (int i = 0; i < count; ++i)
      if (found[i] == index) return 0;
    if (count < 8) found[count++] = index;
    return 0;
  }
};

struct RayHitFound {
  ColliderRec* rec;
  btScalar fraction;
  btVector3 normal;
};

// Our own filter: Bullet's two-way group test would miss objects whose masks are not symmetric with the
// query's, and we also need the layer of each part of a compound body.
struct RayTest : btCollisionWorld::RayResultCallback {
  uint32_t mask = 0;
  bool triggers = true;
  btVector3 delta;
  std::vector<RayHitFound>* all = nullptr;
  // A null `rec` after the query means that nothing was hit.
  RayHitFound best{nullptr, 1, {}};

  bool needsCollision(btBroadphaseProxy* proxy) const override {
    const Participant p = Describe(static_cast<const btCollisionObject*>(proxy->m_clientObject));
    if (p.trigger && !triggers) return false;
    // Only lone colliders can be rejected by layer here. A body may hold parts on different
    // layers, so it is let through and each hit is checked in addSingleResult.
    if (p.rec) return ((mask >> p.layer) & 1u) != 0;
    return true;
  }
  btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
    const btVector3 n = normalInWorldSpace
                            ? r.m_hitNormalLocal
                            : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
    // A hit whose normal faces along the ray is the ray leaving a shape it started in: not a hit.
    if (n.dot(delta) >= 0) return m_closestHitFraction;
    // For a compound Bullet puts the child's index in the triangle field; without shape info, -1
    // makes PartOf fall back to the only part.
    const int index = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
    ColliderRec* rec = PartOf(r.m_collisionObject, index);
    if (!rec || !((mask >> rec->collider->gameObject().layer()) & 1u)) return m_closestHitFraction;
    if (rec->trigger && !triggers) return m_closestHitFraction;
    // When all hits are wanted the closest fraction is never lowered, so Bullet keeps testing
    // along the full length of the ray. In the other mode each nearer hit shortens the ray and
    // lets Bullet skip what lies behind.
    if (all) {
      all->push_back({rec, r.m_hitFraction, n});
      return m_closestHitFraction;
    }
    if (r.m_hitFraction < m_closestHitFraction) {
      m_closestHitFraction = r.m_hitFraction;
      m_collisionObject = r.m_collisionObject;
      best = {rec, r.m_hitFraction, n};
    }
    return m_closestHitFraction;
  }
};

}  // namespace

// Repeats the solid-pair test for pairs already in the cache, since a collider's or body's state
// may have changed after the pair was made. The base class then adds Bullet's own conditions, such
// as skipping pairs where both sides sleep.
class PhysicsWorld::Dispatcher : public btCollisionDispatcher {
 public:
  using btCollisionDispatcher::btCollisionDispatcher;
  bool needsCollision(const btCollisionObject* a, const btCollisionObject* b) override {
    if (!SolidsPair(Describe(a), Describe(b))) return false;
    return btCollisionDispatcher::needsCollision(a, b);
  }
};

// Decides whether a pair enters the cache at all. Bullet asks when boxes begin to overlap and does
// not ask again while the pair lasts, which is why RefilterAll has to add objects anew after a
// change of the layer masks.
class PhysicsWorld::PairFilter : public btOverlapFilterCallback {
 public:
  bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
    return SolidsPair(Describe(static_cast<const btCollisionObject*>(p0->m_clientObject)),
                      Describe(static_cast<const btCollisionObject*>(p1->m_clientObject)));
  }
};

PhysicsWorld::PhysicsWorld()
    : config_(std::make_unique<btDefaultCollisionConfiguration>()),
      dispatcher_(std::make_unique<Dispatcher>(config_.get())),
      broadphase_(std::make_unique<btDbvtBroadphase>()),
      filter_(std::make_unique<PairFilter>()),
      solver_(std::make_unique<btSequentialImpulseConstraintSolver>()),
      world_(dispatcher_.get(), broadphase_.get(), solver_.get(), config_.get()) {
  // Gravity, drag and buoyancy are integrated by ApplyForces, so that drag acts after the forces of the step.
  world_.setGravity(btVector3(0, 0, 0));
  // Once set, this callback takes the place of Bullet's group and mask test for pairs.
  world_.getPairCache()->setOverlapFilterCallback(filter_.get());
  // Static objects keep their boxes; what we move is updated where it is moved, so only awake bodies need a
  // refresh every step.
  world_.setForceUpdateAllAabbs(false);
}

// Takes things apart in order of dependence: constraints point at bodies, and bodies and lone
// objects point at shapes held by the collider records. Each component's link is cleared as well,
// so a later Remove call from it finds no record and returns.
PhysicsWorld::~PhysicsWorld() {
  tracker_.Clear();
  for (auto& j : joints_) {
    if (j->constraint) world_.removeConstraint(j->constraint.get());
    j->joint->live_.rec = nullptr;
  }
  joints_.clear();
  for (auto& r : colliders_) {
    if (r->object) world_.removeCollisionObject(r->object.get());
    r->collider->live_.rec = nullptr;
  }
  for (auto& b : bodies_) {
    if (b->body) world_.removeRigidBody(b->body.get());
    b->rb->live_.rec = nullptr;
  }
  for (WaterVolume* w : waters_) w->live_.registeredIn = nullptr;
  // Bodies go before the collider records and the graves, because their compounds and bodies hold
  // bare pointers to the shapes stored there.
  bodies_.clear();
  colliders_.clear();
  graveShapes_.clear();
  graveMeshes_.clear();
}

// Walks from the collider's own object upwards and returns the nearest rigidbody registered with a
// world. One without a record is passed over and the search goes on to its ancestors; null means
// the collider stands alone.
BodyRec* PhysicsWorld::FindBody(const Collider& c) {
  for (const GameObject* o = &c.gameObject(); o; o = o->parentObject())
    if (auto* rb = o->GetComponent<Rigidbody>(); rb && rb->live_.rec) return rb->live_.rec;
  return nullptr;
}

void PhysicsWorld::AddCollider(Collider& c) {
  // A second registration is ignored, so a collider has one record at most.
  if (c.live_.rec) return;
  auto r = std::make_unique<ColliderRec>();
  r->collider = &c;
  r->world = this;
  // Ids only grow and are not handed out again, so a smaller id means an older collider. Trigger
  // pairs, the order of events and ties between ray hits rely on this, and it lets the tracker
  // tell a collider that was registered again from its former self.
  r->id = nextId_++;
  r->index = colliders_.size();
  r->trigger = c.isTrigger();
  r->layer = c.gameObject().layer();
  c.live_.rec = r.get();
  SetOwner(*r, FindBody(c));
  colliders_.push_back(std::move(r));
  // No Bullet object exists yet: the next Flush builds it, either alone or as a part of its body.
  dirty_ = true;
}

// Unbuild must come before SetOwner, because it uses the record's body to clear the pointer in
// that body's parts and to mark it for a rebuild.
void PhysicsWorld::RemoveCollider(Collider& c) {
  ColliderRec* r = c.live_.rec;
  if (!r) return;
  Unbuild(*r);
  SetOwner(*r, nullptr);
  const size_t i = r->index;
  // The last record is moved into the gap and its index corrected, so removal takes constant time
  // but the order of the vector changes. When the record is the last one, it swaps with itself.
  std::swap(colliders_[i], colliders_.back());
  colliders_[i]->index = i;
  c.live_.rec = nullptr;
  colliders_.pop_back();
}

void PhysicsWorld::RebuildCollider(Collider& c) {
  ColliderRec* r = c.live_.rec;
  if (!r) return;
  Unbuild(*r);
  if (c.isTrigger() != r->trigger) {
    // SetOwner lists solids among the body's members but not triggers. The collider is therefore
    // detached under the old flag and attached under the new one; changing the flag in place would
    // leave a trigger in `members` or a solid out of it.
    BodyRec* body = r->body;
    SetOwner(*r, nullptr);
    r->trigger = c.isTrigger();
    SetOwner(*r, body);
  }
  // Gives a collider that could not be built another chance, for example a mesh that had no
  // triangles before.
  r->leftOut = false;
  dirty_ = true;
}

void PhysicsWorld::AddBody(Rigidbody& rb) {
  if (rb.live_.rec) return;
  auto b = std::make_unique<BodyRec>();
  b->rb = &rb;
  b->world = this;
  b->index = bodies_.size();
  b->layer = rb.gameObject().layer();
  rb.live_.rec = b.get();
  bodies_.push_back(std::move(b));
  // A new body may take over colliders that stood alone or belonged to a body further up, so every
  // owner is looked up again at the next Flush.
  rehome_ = dirty_ = true;
}

void PhysicsWorld::RemoveBody(Rigidbody& rb) {
  BodyRec* b = rb.live_.rec;
  if (!b) return;
  // Joints and neighbours are dealt with while the body is still in the world: WakeAround needs
  // its broadphase handle, which removal takes away.
  if (b->body) {
    ReleaseJointsOf(b->body.get());
    WakeAround(b->body.get());
    RemoveBullet(b->body.get(), true);
  }
  for (auto& r : colliders_) {
    if (r->body != b) continue;
    // Solid parts lose their place in the body and must be built again elsewhere. A trigger has a
    // Bullet object of its own, which stays valid; only its link to the body is cut.
    if (!r->trigger) Unbuild(*r);
    r->body = nullptr;
  }
  b->members.clear();
  const size_t i = b->index;
  std::swap(bodies_[i], bodies_.back());
  bodies_[i]->index = i;
  rb.live_.rec = nullptr;
  bodies_.pop_back();
  rehome_ = dirty_ = true;
}

// Speed from the old mode is dropped at once; the mass, flags and activation follow when Flush
// rebuilds the body.
void PhysicsWorld::SwitchMode(Rigidbody& rb) {
  BodyRec* b = rb.live_.rec;
  if (!b) return;
  if (b->body) {
    b->body->setLinearVelocity(btVector3(0, 0, 0));
    b->body->setAngularVelocity(btVector3(0, 0, 0));
  }
  b->dirty = dirty_ = true;
}

void PhysicsWorld::RefreshMass(Rigidbody& rb) {
  if (BodyRec* b = rb.live_.rec) b->dirty = dirty_ = true;
}

void PhysicsWorld::RefreshConstraints(Rigidbody& rb) {
  BodyRec* b = rb.live_.rec;
  // With no Bullet body yet there is nothing to do, as RebuildBody reads the constraints itself.
  if (!b || !b->body) return;
  btRigidBody& body = *b->body;
  const btVector3 lf = LinearFactor(rb.constraints()), af = AngularFactor(rb.constraints());
  body.setLinearFactor(lf);
  body.setAngularFactor(af);
  // The factors only hold back later impulses, so speed already present along a newly frozen axis
  // has to be removed by hand.
  body.setLinearVelocity(body.getLinearVelocity() * lf);
  body.setAngularVelocity(body.getAngularVelocity() * af);
}

void PhysicsWorld::AddWater(WaterVolume& w) {
  if (std::find(waters_.begin(), waters_.end(), &w) == waters_.end()) waters_.push_back(&w);
}

void PhysicsWorld::RemoveWater(WaterVolume& w) {
  waters_.erase(std::remove(waters_.begin(), waters_.end(), &w), waters_.end());
}

void PhysicsWorld::AddJoint(BallJoint& j) {
  if (j.live_.rec) return;
  auto r = std::make_unique<JointRec>();
  r->joint = &j;
  r->world = this;
  r->index = joints_.size();
  j.live_.rec = r.get();
  joints_.push_back(std::move(r));
}

void PhysicsWorld::RemoveJoint(BallJoint& j) {
  JointRec* r = j.live_.rec;
  if (!r) return;
  ReleaseJoint(*r);
  const size_t i = r->index;
  std::swap(joints_[i], joints_.back());
  joints_[i]->index = i;
  j.live_.rec = nullptr;
  joints_.pop_back();
}

// Does nothing when no constraint exists, so it may be called for any joint record. The constraint
// leaves the world before it is destroyed, and the body pointers are cleared with it.
void PhysicsWorld::ReleaseJoint(JointRec& r) {
  if (!r.constraint) return;
  world_.removeConstraint(r.constraint.get());
  // A body left hanging on the other must start to fall on its own.
  for (const btRigidBody* body : {r.a, r.b})
    if (body && !body->isStaticOrKinematicObject()) const_cast<btRigidBody*>(body)->activate(true);
  r.constraint.reset();
  r.a = r.b = nullptr;
}

void PhysicsWorld::ReleaseJointsOf(const btRigidBody* body) {
  for (auto& j : joints_)
    if (j->constraint && (j->a == body || j->b == body)) ReleaseJoint(*j);
}

// Creates, updates or drops the constraint of each joint before every step. It runs after Flush,
// so that the bodies exist and their frames match the current centres of mass.
void PhysicsWorld::SyncJoints() {
  for (auto& jp : joints_) {
    JointRec& r = *jp;
    BallJoint& j = *r.joint;
    Rigidbody* other = j.connectedBody.get();
    BodyRec* own = nullptr;
    for (const GameObject* o = &j.gameObject(); o && !own; o = o->parentObject())
      if (auto* rb = o->GetComponent<Rigidbody>()) own = rb->live_.rec;
    BodyRec* held = other ? other->live_.rec : nullptr;
    // A joint needs two different bodies that are both built. Until then it stays registered
    // without a constraint and is tried again at the next step.
    if (!own || !held || own == held || !own->body || !held->body) {
      ReleaseJoint(r);
      continue;
    }
    btRigidBody& a = *own->body;
    btRigidBody& b = *held->body;
    // A constraint keeps references to the two bodies it was made with, so a change of either one
    // calls for a new constraint.
    if (r.constraint && (r.a != &a || r.b != &b)) ReleaseJoint(r);
    // The anchors are fixed in the objects' frames; the bodies' frames sit at their centres of mass.
    const btVector3 pivotA = a.getWorldTransform().inverse() * ToBt(j.transform().TransformPoint(j.anchor));
    const btVector3 pivotB =
        b.getWorldTransform().inverse() * ToBt(other->transform().TransformPoint(j.connectedAnchor));
    // The pivots are refreshed each step because a rebuild can shift the centre of mass, and code
    // may change the anchors.
    if (r.constraint) {
      r.constraint->setPivotA(pivotA);
      r.constraint->setPivotB(pivotB);
      continue;
    }
    r.constraint = std::make_unique<btPoint2PointConstraint>(a, b, pivotA, pivotB);
    // The second argument switches off collisions between the two linked bodies.
    world_.addConstraint(r.constraint.get(), true);
    r.a = &a;
    r.b = &b;
    if (!a.isStaticOrKinematicObject()) a.activate(true);
    if (!b.isStaticOrKinematicObject()) b.activate(true);
  }
}

// Moves a collider from one body to another, where null means none. Both bodies are marked dirty
// when the collider is solid. A trigger only records its body, which serves to skip overlaps
// within one body and to report the rigidbody of a ray hit.
void PhysicsWorld::SetOwner(ColliderRec& r, BodyRec* body) {
  if (r.body && !r.trigger) {
    auto& m = r.body->members;
    m.erase(std::remove(m.begin(), m.end(), &r), m.end());
    r.body->dirty = true;
  }
  r.body = body;
  if (body && !r.trigger) {
    body->members.push_back(&r);
    body->dirty = true;
  }
  dirty_ = true;
}

// Drops the Bullet side of a collider but keeps its record. A lone object can be freed at once; a
// part of a body has to wait, because the body's shape still points at it.
void PhysicsWorld::Unbuild(ColliderRec& r) {
  if (!r.built) return;
  r.built = false;
  dirty_ = true;
  if (r.object) {
    // Must run before the object is removed and its shape freed, since it reads both the
    // broadphase handle and the shape.
    if (!r.trigger) WakeAround(r.object.get());
    RemoveBullet(r.object.get(), false);
    r.object.reset();
    // The shape goes before the mesh, as a triangle mesh shape only points at its vertex data.
    r.shape.reset();
    r.mesh.reset();
    return;
  }
  // Still referenced by the body's compound until the body is rebuilt; the record itself may go sooner.
  if (r.shape) graveShapes_.push_back(std::move(r.shape));
  if (r.mesh) graveMeshes_.push_back(std::move(r.mesh));
  if (r.body) {
    r.body->dirty = true;
    // The slot is set to null and not erased, so the other indices still match the children of the
    // old compound until the rebuild.
    std::replace(r.body->parts.begin(), r.body->parts.end(), &r, static_cast<ColliderRec*>(nullptr));
  }
}

void PhysicsWorld::AddBullet(btCollisionObject* o, int layer, bool body) {
  const int group = static_cast<int>(1u << layer);
  const int mask = static_cast<int>(Physics::LayerCollisionMask(layer));
  if (body)
    world_.addRigidBody(static_cast<btRigidBody*>(o), group, mask);
  else
    world_.addCollisionObject(o, group, mask);
}

void PhysicsWorld::RemoveBullet(btCollisionObject* o, bool body) {
  if (body)
    world_.removeRigidBody(static_cast<btRigidBody*>(o));
  else
    world_.removeCollisionObject(o);
}

// Bodies resting on something that goes away must fall: Bullet leaves them asleep.
void PhysicsWorld::WakeAround(const btCollisionObject* o) {
  if (!o->getBroadphaseHandle()) return;
  btVector3 mn, mx;
  o->getCollisionShape()->getAabb(o->getWorldTransform(), mn, mx);
  // Resting bodies may sit slightly apart from the box, so it is grown on all sides: a crate whose
  // underside is at 1.02 above a floor ending at 1.00 is still found.
  const btVector3 margin(0.05f, 0.05f, 0.05f);
  WakeProxies cb;
  cb.self = o;
  broadphase_->aabbTest(mn - margin, mx + margin, cb);
}

// Returns null when there is nothing to build, and the caller then marks the collider as left out.
// For a mesh it also fills `r.mesh`, which must live as long as the shape.
std::unique_ptr<btCollisionShape> PhysicsWorld::MakeShape(ColliderRec& r, const Vector3& scale) {
  // Smallest half extent or radius, so that a zero size or scale does not give a degenerate shape.
  constexpr float kMin = 1e-4f;
  const Collider& c = *r.collider;
  const Vector3 a = Abs(scale);
  switch (c.shape()) {
    case Collider::Shape::Box: {
      const Vector3 half = Vector3::Scale(static_cast<const BoxCollider&>(c).size(), a) * 0.5f;
      return std::make_unique<btBoxShape>(
          btVector3(std::max(half.x, kMin), std::max(half.y, kMin), std::max(half.z, kMin)));
    }
    case Collider::Shape::Sphere: {
      // A sphere cannot be stretched, so the largest of the three scales applies to the whole of
      // it.
      const float radius = static_cast<const SphereCollider&>(c).radius() * std::max({a.x, a.y, a.z});
      return std::make_unique<btSphereShape>(std::max(radius, kMin));
    }
    case Collider::Shape::Capsule: {
      const auto& cap = static_cast<const CapsuleCollider&>(c);
      const int axis = cap.direction();
      const float radial = std::max(a[(axis + 1) % 3], a[(axis + 2) % 3]);
      const float radius = std::max(cap.radius() * radial, kMin);
      // `height` covers both caps, while Bullet wants only the straight part. Radius 0.5 and
      // height 2 along y, under a scale of (1, 2, 1), give 2 * 2 - 2 * 0.5 = 3. A height below the
      // diameter gives 0, which is a sphere.
      const float cylinder = std::max(0.0f, cap.height() * a[axis] - 2 * radius);
      if (axis == 0) return std::make_unique<btCapsuleShapeX>(radius, cylinder);
      if (axis == 2) return std::make_unique<btCapsuleShapeZ>(radius, cylinder);
      return std::make_unique<btCapsuleShape>(radius, cylinder);
    }
    case Collider::Shape::Mesh: {
      const auto& mc = static_cast<const MeshCollider&>(c);
      if (mc.triangleCount() == 0) return nullptr;
      auto mesh = std::make_unique<btTriangleMesh>(true, false);
      const auto& v = mc.vertices();
      const auto& idx = mc.indices();
      for (size_t i = 0; i + 2 < idx.size(); i += 3)
        mesh->addTriangle(ToBt(Vector3::Scale(v[static_cast<size_t>(idx[i])], scale)),
                          ToBt(Vector3::Scale(v[static_cast<size_t>(idx[i + 1])], scale)),
                          ToBt(Vector3::Scale(v[static_cast<size_t>(idx[i + 2])], scale)), false);
      auto shape = std::make_unique<btBvhTriangleMeshShape>(mesh.get(), true);
      r.mesh = std::move(mesh);
      return shape;
    }
  }
  return nullptr;
}

// Builds the Bullet object of a trigger or of a solid without a body. Triggers take this path even
// when they ride on a body; PullPoses then makes them follow it.
void PhysicsWorld::BuildOwn(ColliderRec& r) {
  Collider& c = *r.collider;
  GameObject& o = c.gameObject();
  const Transform& t = o.transform();
  const Vector3 s = t.lossyScale();
  r.shape = MakeShape(r, s);
  if (!r.shape) {
    // Keeps Flush from trying again every time; RebuildCollider clears the mark.
    r.leftOut = true;
    return;
  }
  r.object = std::make_unique<btCollisionObject>();
  r.object->setCollisionShape(r.shape.get());
  int flags = btCollisionObject::CF_STATIC_OBJECT;
  if (r.trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
  r.object->setCollisionFlags(flags);
  r.object->setUserIndex(kColliderObject);
  r.object->setUserPointer(&r);
  r.object->setFriction(c.friction());
  r.object->setRestitution(c.bounciness());
  r.syncedPos = t.position();
  r.syncedRot = t.rotation();
  r.syncedScale = s;
  r.object->setWorldTransform(OwnTransform(c, r.syncedPos, r.syncedRot, s));
  // The layer, flags and user pointer must be in place before AddBullet, because the pair filter
  // reads them as soon as the object enters the broadphase.
  r.layer = o.layer();
  AddBullet(r.object.get(), r.layer, false);
  r.built = true;
  if (!r.trigger) WakeAround(r.object.get());
}

// Builds the body's shape, mass, inertia, flags and float points from its solid colliders. An
// existing btRigidBody is kept and refilled, so joints stay attached and a dynamic body keeps its
// velocity.
void PhysicsWorld::RebuildBody(BodyRec& b) {
  Rigidbody& rb = *b.rb;
  GameObject& o = rb.gameObject();
  const Transform& t = o.transform();
  const bool existed = b.body != nullptr;
  // The body is out of the world while its shape and layer change and is added again below, so its
  // pairs are made afresh.
  if (existed) RemoveBullet(b.body.get(), true);
  for (ColliderRec* m : b.members) Unbuild(*m);
  b.parts.clear();
  b.floatPoints.clear();

  const Vector3 p = t.position();
  const Quaternion q = t.rotation();
  const Quaternion qi = q.Inverse();
  struct Part {
    ColliderRec* rec;
    Vector3 pos;  // shape centre in the body object's frame
    Quaternion rot;
    float volume;
    Vector3 half;  // shape-local half extents, scaled
  };
  std::vector<Part> parts;
  parts.reserve(b.members.size());
  float volume = 0;
  for (ColliderRec* m : b.members) {
    Collider& c = *m->collider;
    if (c.shape() == Collider::Shape::Mesh && (!rb.isKinematic() || b.members.size() > 1)) {
      // Logged once: `leftOut` stays set through later rebuilds until the collider itself is
      // rebuilt.
      if (!m->leftOut)
        Debug::LogError(
            "'{}': a MeshCollider is left out of the body of '{}': {}", c.gameObject().name(), o.name(),
            rb.isKinematic()
                ? "it must be the body's only solid collider"
                : "a dynamic body cannot hold one (make the body kinematic or use another collider)");
      m->leftOut = true;
      continue;
    }
    const Transform& ct = c.transform();
    const Vector3 cs = ct.lossyScale();
    auto shape = MakeShape(*m, cs);
    if (!shape) {
      m->leftOut = true;
      continue;
    }
    const Quaternion cq = ct.rotation();
    const Vector3 cp = ct.position() + cq * Vector3::Scale(ShapeOffset(c), cs);
    Vector3 center, half;
    c.LocalBox(center, half);
    Part part{m, qi * (cp - p), (qi * cq).normalized(), c.Volume(cs), Vector3::Scale(half, Abs(cs))};
    volume += part.volume;
    m->shape = std::move(shape);
    m->built = true;
    m->leftOut = false;
    m->syncedScale = cs;
    // Remembers where the child sits under the body, so SyncBeforeStep can tell when code moves it
    // and rebuild the body.
    if (&c.gameObject() != &o) ChainTo(c.gameObject(), o, m->chainPos, m->chainRot, m->chainScale);
    parts.push_back(part);
    b.parts.push_back(m);
  }

  Vector3 com;
  if (rb.explicitCenterOfMass_) {
    com = rb.centerOfMass_;
  } else if (volume > 0) {
    // The mean of the part centres weighted by volume. Volumes 1 and 3 at x = 0 and x = 4 give 0 *
    // 0.25 + 4 * 0.75 = 3.
    for (const Part& part : parts) com += part.pos * (part.volume / volume);
  } else if (!parts.empty()) {
    for (const Part& part : parts) com += part.pos / static_cast<float>(parts.size());
  }
  b.com = com;
  b.volume = volume;

  btCollisionShape* shape = nullptr;
  b.compound.reset();
  // Bullet places a body's origin at its centre of mass. One unrotated part centred exactly there
  // can serve as the body's shape directly; otherwise a compound is needed to hold the offset.
  if (parts.size() == 1 && Same(parts[0].pos, com) && Same(parts[0].rot, Quaternion::identity())) {
    shape = parts[0].rec->shape.get();
  } else if (parts.empty()) {
    // Bullet needs some shape even for a body without solid colliders. The empty one collides with
    // nothing, and the body still moves.
    if (!b.empty) b.empty = std::make_unique<btEmptyShape>();
    shape = b.empty.get();
  } else {
    b.compound = std::make_unique<btCompoundShape>(true, static_cast<int>(parts.size()));
    for (const Part& part : parts)
      b.compound->addChildShape(ToBt(part.pos - com, part.rot), part.rec->shape.get());
    shape = b.compound.get();
  }

  const bool kinematic = rb.isKinematic();
  const float mass = kinematic ? 0.0f : rb.mass();
  btVector3 inertia(0, 0, 0);
  if (!kinematic) {
    if (parts.empty()) {
      // A zero inertia would mean to Bullet that the body cannot turn, so a body without parts
      // gets a small one in proportion to its mass.
      inertia.setValue(0.1f * mass, 0.1f * mass, 0.1f * mass);
    } else if (!b.compound) {
      shape->calculateLocalInertia(mass, inertia);
    } else {
      for (const Part& part : parts) {
        const float share = volume > 0 ? part.volume / volume : 1.0f / static_cast<float>(parts.size());
        const float m = mass * share;
        btVector3 local;
        part.rec->shape->calculateLocalInertia(m, local);
        const Vector3 d = part.pos - com;
        // Parallel axis theorem: a part of mass m at distance d from the centre of mass adds m
        // times the squared distance from each axis. With m = 2 and d = (0, 3, 0), x and z gain 18
        // and y gains nothing.
        inertia += local + btVector3(m * (d.y * d.y + d.z * d.z), m * (d.x * d.x + d.z * d.z),
                                     m * (d.x * d.x + d.y * d.y));
      }
    }
  }
  b.localInertia = inertia;

  const btTransform pose = ToBt(p + q * com, q);
  if (!b.body) {
    btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, shape, inertia);
    info.m_startWorldTransform = pose;
    b.body = std::make_unique<btRigidBody>(info);
    // Velocities set before the body existed were stored in the component. They are handed over
    // once and then cleared, so a later rebuild does not bring them back.
    b.body->setLinearVelocity(ToBt(rb.live_.initialVelocity));
    b.body->setAngularVelocity(ToBt(rb.live_.initialAngularVelocity));
    rb.live_.initialVelocity = {};
    rb.live_.initialAngularVelocity = {};
  } else {
    b.body->setCollisionShape(shape);
    b.body->setMassProps(mass, inertia);
    b.body->setWorldTransform(pose);
    b.body->setInterpolationWorldTransform(pose);
  }
  btRigidBody& body = *b.body;
  // setMassProps marks a massless body static; a kinematic body must stay kinematic only.
  int flags = body.getCollisionFlags() &
              ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_STATIC_OBJECT);
  if (kinematic) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
  body.setCollisionFlags(flags);
  body.setDamping(0, 0);
  // Bullet's default thresholds (0.8 m/s, 1 rad/s) would put a slowly drifting boat or a body falling at a
  // heavy drag's terminal speed to sleep in mid-motion.
  body.setSleepingThresholds(kSleepLinear, kSleepAngular);
  body.setLinearFactor(LinearFactor(rb.constraints()));
  body.setAngularFactor(AngularFactor(rb.constraints()));
  if (!parts.empty()) {
    body.setFriction(parts[0].rec->collider->friction());
    body.setRestitution(parts[0].rec->collider->bounciness());
  }
  if (rb.collisionDetectionMode() == CollisionDetectionMode::Continuous && !parts.empty()) {
    btVector3 mn, mx;
    shape->getAabb(btTransform::getIdentity(), mn, mx);
    const btVector3 ext = (mx - mn) * 0.5f;
    // The smallest half extent of the box around the shape. For a lone box of 1 x 2 x 4 it is 0.5,
    // so sweeping starts once a step moves the body further than 0.5 and uses a sphere of radius
    // 0.4.
    const float r = std::max(1e-3f, std::min({ext.x(), ext.y(), ext.z()}));
    body.setCcdMotionThreshold(r);
    body.setCcdSweptSphereRadius(0.8f * r);
  } else {
    body.setCcdMotionThreshold(0);
  }
  body.setUserIndex(kBodyObject);
  // Set before AddBullet, together with the layer, since the pair filter looks up the record
  // through this pointer.
  body.setUserPointer(&b);
  body.updateInertiaTensor();
  b.layer = o.layer();
  AddBullet(&body, b.layer, true);
  if (kinematic) {
    body.setLinearVelocity(btVector3(0, 0, 0));
    body.setAngularVelocity(btVector3(0, 0, 0));
    // A kinematic body must stay awake, as Bullet skips sleeping ones when it derives velocity
    // from their motion. The state is forced because Bullet refuses an ordinary change away from
    // DISABLE_DEACTIVATION, which matters when the body later turns dynamic.
    body.forceActivationState(DISABLE_DEACTIVATION);
  } else if (rb.live_.wantsSleep) {
    body.setLinearVelocity(btVector3(0, 0, 0));
    body.setAngularVelocity(btVector3(0, 0, 0));
    body.forceActivationState(ISLAND_SLEEPING);
  } else {
    body.forceActivationState(ACTIVE_TAG);
    body.setDeactivationTime(0);
  }
  rb.live_.wantsSleep = false;
  b.syncedPos = p;
  b.syncedRot = q;
  b.syncedScale = t.lossyScale();

  // Eight cells per collider: enough for a hull to right itself, and smooth at any angle.
  for (const Part& part : parts) {
    if (part.volume <= 0) continue;
    // Half the size of one cell. A collider 4 wide has half extent 2, so h is 1: the cell centres
    // lie at -1 and +1, and each cell reaches 1 to either side.
    const Vector3 h = part.half * 0.5f;
    const btVector3 axes[3] = {ToBt(part.rot * Vector3(h.x, 0, 0)), ToBt(part.rot * Vector3(0, h.y, 0)),
                               ToBt(part.rot * Vector3(0, 0, h.z))};
    for (int sx = -1; sx <= 1; sx += 2)
      for (int sy = -1; sy <= 1; sy += 2)
        for (int sz = -1; sz <= 1; sz += 2) {
          const Vector3 centre = part.pos + part.rot * Vector3(sx * h.x, sy * h.y, sz * h.z) - com;
          // Stored relative to the centre of mass, the origin of Bullet's body frame, so
          // ApplyWater can use the body's pose directly. Each cell takes an eighth of the
          // collider's real volume, which for a sphere is less than that of its box.
          b.floatPoints.push_back({ToBt(centre), {axes[0], axes[1], axes[2]}, part.volume / 8});
        }
  }
  // Cleared at the end because the Unbuild calls above set it again.
  b.dirty = false;
}

// Brings Bullet in line with the records. The order matters: owners first, then bodies, then lone
// colliders, and the parked shapes last, when no rebuilt body points at them any more.
void PhysicsWorld::Flush() {
  if (!dirty_) return;
  if (rehome_) {
    rehome_ = false;
    for (auto& r : colliders_) {
      // Only colliders whose nearest body has changed are taken apart; the rest keep their shapes.
      BodyRec* want = FindBody(*r->collider);
      if (want == r->body) continue;
      Unbuild(*r);
      SetOwner(*r, want);
    }
  }
  // A solid part that is new or was unbuilt can only come back through a rebuild of its whole
  // body. Those left out are skipped, or they would force a rebuild at every Flush.
  for (auto& r : colliders_)
    if (!r->built && !r->trigger && r->body && !r->leftOut) r->body->dirty = true;
  for (auto& b : bodies_)
    if (b->dirty) RebuildBody(*b);
  for (auto& r : colliders_)
    if (!r->built && !r->leftOut && (r->trigger || !r->body)) BuildOwn(*r);
  graveShapes_.clear();
  graveMeshes_.clear();
  // Reset last, since SetOwner and Unbuild raise it during the work above.
  dirty_ = false;
}

// Removing and adding each object throws away its cached pairs, so the filter judges them again by
// the present masks. Dynamic bodies are woken to react, for example when the floor under them no
// longer collides.
void PhysicsWorld::RefilterAll() {
  for (auto& r : colliders_)
    if (r->object) {
      RemoveBullet(r->object.get(), false);
      AddBullet(r->object.get(), r->layer, false);
    }
  for (auto& b : bodies_)
    if (b->body) {
      RemoveBullet(b->body.get(), true);
      AddBullet(b->body.get(), b->layer, true);
      if (!b->rb->isKinematic()) b->body->activate(true);
    }
}

void PhysicsWorld::SyncOwnObject(ColliderRec& r) {
  const GameObject& o = r.collider->gameObject();
  const Transform& t = o.transform();
  if (o.layer() != r.layer) {
    r.layer = o.layer();
    RemoveBullet(r.object.get(), false);
    AddBullet(r.object.get(), r.layer, false);
  }
  const Vector3 s = t.lossyScale();
  if (!Same(s, r.syncedScale)) {
    // A new scale needs a new shape. Unbuilding sets the dirty flag, and the next Flush builds the
    // object with the current pose.
    Unbuild(r);
    return;
  }
  const Vector3 p = t.position();
  const Quaternion q = t.rotation();
  if (Same(p, r.syncedPos) && Same(q, r.syncedRot)) return;
  r.syncedPos = p;
  r.syncedRot = q;
  r.object->setWorldTransform(OwnTransform(*r.collider, p, q, s));
  // Needed because the world does not refresh the boxes of static objects by itself.
  world_.updateSingleAabb(r.object.get());
  if (!r.trigger) WakeAround(r.object.get());
}

// Carries changes made by game code since the last sync into Bullet. Scale changes and moved child
// colliders only mark the body dirty, so Flush has to follow; moves and teleports are applied
// here.
void PhysicsWorld::SyncBeforeStep() {
  for (auto& bp : bodies_) {
    BodyRec& b = *bp;
    if (!b.body || b.dirty) continue;
    Rigidbody& rb = *b.rb;
    const GameObject& o = rb.gameObject();
    const Transform& t = o.transform();
    if (o.layer() != b.layer) {
      b.layer = o.layer();
      RemoveBullet(b.body.get(), true);
      AddBullet(b.body.get(), b.layer, true);
    }
    if (!Same(t.lossyScale(), b.syncedScale)) {
      b.dirty = dirty_ = true;
      continue;
    }
    for (ColliderRec* m : b.parts) {
      if (!m) continue;
      const GameObject& co = m->collider->gameObject();
      // A collider on the body's own object moves with it, so it has no chain to compare.
      if (&co == &o) continue;
      Vector3 cp, cs;
      Quaternion cq;
      ChainTo(co, o, cp, cq, cs);
      if (!Same(cp, m->chainPos) || !Same(cq, m->chainRot) || !Same(cs, m->chainScale))
        b.dirty = dirty_ = true;
    }
    if (b.dirty) continue;
    const Vector3 p = t.position();
    const Quaternion q = t.rotation();
    const bool codeMoved = !Same(p, b.syncedPos) || !Same(q, b.syncedRot);
    btRigidBody& body = *b.body;
    if (rb.live_.movePosition || rb.live_.moveRotation) {
      const Vector3 tp = rb.live_.movePosition.value_or(p);
      const Quaternion tq = rb.live_.moveRotation.value_or(q).normalized();
      rb.live_.movePosition.reset();
      rb.live_.moveRotation.reset();
      const btTransform target = ToBt(tp + tq * b.com, tq);
      if (rb.isKinematic()) {
        // Only the end pose: Bullet then derives the sweep's velocity, which is what pushes bodies aside.
        if (codeMoved) body.setInterpolationWorldTransform(ToBt(p + q * b.com, q));
        // The interpolation pose still holds the start, so Bullet sees the motion from there to
        // the target: 0.1 units in a step of 0.02 s count as 5 units per second.
        body.setWorldTransform(target);
      } else {
        body.setWorldTransform(target);
        body.setInterpolationWorldTransform(target);
        body.activate(true);
      }
      // Tells PullPoses to write the pose back even for a kinematic body, whose transform is
      // otherwise left to the code that sets it.
      b.moved = true;
    } else if (codeMoved) {
      // A pose set by code is a teleport, with no speed of its own.
      const btTransform pose = ToBt(p + q * b.com, q);
      body.setWorldTransform(pose);
      body.setInterpolationWorldTransform(pose);
      if (!rb.isKinematic()) body.activate(true);
      b.syncedPos = p;
      b.syncedRot = q;
    }
  }
  for (auto& r : colliders_)
    if (r->object) SyncOwnObject(*r);
}

// Adds buoyancy to `force` and `torque` and sets the submerged share and water drag that
// ApplyForces uses right after. These are reset first, so a body that has left the water keeps no
// old drag. Bodies without gravity, volume or float points get no lift.
void PhysicsWorld::ApplyWater(BodyRec& b, btVector3& force, btVector3& torque) {
  b.submerged = 0;
  b.waterLinearDrag = 0;
  b.waterAngularDrag = 0;
  if (waters_.empty() || b.floatPoints.empty() || b.volume <= 0 || !b.rb->useGravity()) return;
  const float g = Physics::gravity.magnitude();
  if (g <= 0) return;
  const btVector3 up = ToBt(Physics::gravity * (-1.0f / g));
  const btTransform& pose = b.body->getWorldTransform();
  btVector3 mn, mx;
  b.body->getAabb(mn, mx);
  for (WaterVolume* w : waters_) {
    const float surface = w->surfaceLevel();
    if (mn.y() > surface) continue;
    float displaced = 0;
    btVector3 lift(0, 0, 0);
    // The second row of the rotation: its dot product with a vector in the body's frame gives that
    // vector's height in the world.
    const btVector3 vertical = pose.getBasis().getRow(1);
    for (const FloatPoint& fp : b.floatPoints) {
      const btVector3 c = pose * fp.centre;
      // Half the cell's height in the world, and the share of it under the surface.
      const float half =
          std::max(1e-4f, std::fabs(vertical.dot(fp.axes[0])) + std::fabs(vertical.dot(fp.axes[1])) +
                              std::fabs(vertical.dot(fp.axes[2])));
      // The share runs from 0, with the cell's top at the surface level reversed to its bottom
      // just touching, up to 1 when it is covered. With half = 0.25 and the surface 0.125 above
      // the centre it is 0.125 / 0.5 + 0.5 = 0.75.
      const float under = std::min(1.0f, (surface - c.y()) / (2 * half) + 0.5f);
      if (under <= 0) continue;
      const btVector3 low = c - btVector3(0, half, 0);
      // The cell's lowest point stands for the whole cell: it gets lift from this water only if
      // that point lies inside the volume.
      if (w->DepthAt(FromBt(low)) <= 0) continue;
      const float v = fp.volume * under;
      // The weight of the displaced water, directed against gravity.
      const btVector3 f = up * (w->density() * g * v);
      lift += f;
      // Pushed at the middle of its part under water.
      torque += (low + btVector3(0, half * under, 0) - pose.getOrigin()).cross(f);
      displaced += v;
    }
    if (displaced <= 0) continue;
    force += lift;
    // Drag grows with the share of the body under water: 0.5 displaced out of a volume of 2 gives
    // 0.25, so a linear drag of 1 acts as 0.25 per second.
    const float share = std::min(1.0f, displaced / b.volume);
    b.submerged += share;
    b.waterLinearDrag += w->linearDrag() * share;
    b.waterAngularDrag += w->angularDrag() * share;
  }
  // Several volumes may overlap and each adds its share, so the sum is capped at 1.
  b.submerged = std::min(1.0f, b.submerged);
}

void PhysicsWorld::ApplyForces(float dt) {
  const btVector3 gravity = ToBt(Physics::gravity);
  for (auto& bp : bodies_) {
    BodyRec& b = *bp;
    if (!b.body) continue;
    Rigidbody& rb = *b.rb;
    btRigidBody& body = *b.body;
    const bool pending = rb.live_.hasPending;
    if (pending) {
      rb.live_.hasPending = false;
      // Forces requested on a sleeping body must wake it before the activity test below, which
      // would otherwise throw them away.
      if (!rb.isKinematic()) body.activate(true);
    }
    if (rb.isKinematic() || !body.isActive()) {
      // Requests to a kinematic body are dropped, not saved up, so they do not burst out if it
      // turns dynamic later.
      rb.live_.pendingAcceleration = rb.live_.pendingVelocityChange = rb.live_.pendingTorque =
          rb.live_.pendingTorqueImpulse = rb.live_.pendingAngularAcceleration =
              rb.live_.pendingAngularVelocityChange = Vector3();
      b.preStepVelocity = FromBt(body.getLinearVelocity());
      if (rb.isKinematic()) b.submerged = 0;
      continue;
    }
    btVector3 waterForce(0, 0, 0), waterTorque(0, 0, 0);
    ApplyWater(b, waterForce, waterTorque);
    // Drag divides the whole step's change: v' = (v + a dt) / (1 + drag dt). Velocity changes are made here;
    // forces go through Bullet's own accumulator, scaled down by the same factor, so that the solver sees
    // them as forces (a body resting on a bouncy floor must not bounce on its own weight).
    const float linearScale = 1 / ((1 + rb.drag() * dt) * (1 + b.waterLinearDrag * dt));
    const float angularScale = 1 / ((1 + rb.angularDrag() * dt) * (1 + b.waterAngularDrag * dt));
    btVector3 force = waterForce;
    if (rb.useGravity()) force += gravity * rb.mass();
    btVector3 torque = waterTorque;
    btVector3 v = body.getLinearVelocity();
    btVector3 w = body.getAngularVelocity();
    if (pending) {
      force += ToBt(rb.live_.pendingAcceleration) * rb.mass();
      torque += ToBt(rb.live_.pendingTorque);
      // Sudden changes of velocity are multiplied by the constraint factors here, because they do
      // not pass through Bullet's accumulator, which would respect frozen axes.
      v += ToBt(rb.live_.pendingVelocityChange) * body.getLinearFactor();
      w += (body.getInvInertiaTensorWorld() * ToBt(rb.live_.pendingTorqueImpulse) +
            ToBt(rb.live_.pendingAngularAcceleration) * dt + ToBt(rb.live_.pendingAngularVelocityChange)) *
           body.getAngularFactor();
      rb.live_.pendingAcceleration = rb.live_.pendingVelocityChange = rb.live_.pendingTorque =
          rb.live_.pendingTorqueImpulse = rb.live_.pendingAngularAcceleration =
              rb.live_.pendingAngularVelocityChange = Vector3();
    }
    v *= linearScale;
    w *= angularScale;
    const float spin = w.length();
    if (spin > rb.maxAngularVelocity() && spin > 0) w *= rb.maxAngularVelocity() / spin;
    body.setLinearVelocity(v);
    body.setAngularVelocity(w);
    body.applyCentralForce(force * linearScale);
    body.applyTorque(torque * angularScale);
    // The velocity the body would reach in this step without contacts. CollectContacts needs it
    // because by then the solver has already taken away the speed of impact.
    b.preStepVelocity = FromBt(v + force * (body.getInvMass() * dt * linearScale) * body.getLinearFactor());
  }
}

// Copies simulated poses to the transforms, and must run before contacts are handed out so that
// handlers see the new positions.
void PhysicsWorld::PullPoses() {
  for (auto& bp : bodies_) {
    BodyRec& b = *bp;
    if (!b.body) continue;
    Rigidbody& rb = *b.rb;
    if (rb.isKinematic()) {
      // Bullet worked out this velocity during the step from the move of the body, so the value
      // stored by ApplyForces is out of date.
      b.preStepVelocity = FromBt(b.body->getLinearVelocity());
      if (!b.moved) continue;
    }
    b.moved = false;
    const btTransform& pose = b.body->getWorldTransform();
    const Quaternion q = FromBt(pose.getRotation());
    Transform& t = rb.transform();
    // Undoes the shift to the centre of mass: with com = (0, 1, 0), no rotation and Bullet's
    // origin at y = 3, the object sits at y = 2.
    t.SetPositionAndRotation(FromBt(pose.getOrigin()) - q * b.com, q);
    // Read back from the transform, not taken from Bullet, because going through parent transforms
    // can round the values; the exact comparison in SyncBeforeStep would then mistake that for a
    // move by code.
    b.syncedPos = t.position();
    b.syncedRot = t.rotation();
  }
  // Triggers that ride on a body follow it before they are tested.
  for (auto& r : colliders_)
    if (r->object && r->trigger && r->body) SyncOwnObject(*r);
}

// Hands over the manifold points one manifold after the other, as AddContact joins consecutive
// points of the same pair into one record.
void PhysicsWorld::CollectContacts() {
  const int n = dispatcher_->getNumManifolds();
  for (int i = 0; i < n; ++i) {
    const btPersistentManifold* m = dispatcher_->getManifoldByIndexInternal(i);
    const int k = m->getNumContacts();
    if (k == 0) continue;
    const btCollisionObject* o0 = m->getBody0();
    const btCollisionObject* o1 = m->getBody1();
    // Velocity of the second body as seen from the first: a ball as first body falling at -5 onto
    // a still floor gives +5 along y. Only linear velocity counts, not spin.
    const Vector3 relative = PreStepVelocity(o1) - PreStepVelocity(o0);
    for (int j = 0; j < k; ++j) {
      const btManifoldPoint& pt = m->getContactPoint(j);
      const ColliderRec* c0 = PartOf(o0, pt.m_index0);
      const ColliderRec* c1 = PartOf(o1, pt.m_index1);
      // A part may have been unbuilt since the body was last put together, and then there is no
      // collider to report.
      if (!c0 || !c1) continue;
      tracker_.AddContact(*c0, *c1, FromBt((pt.getPositionWorldOnA() + pt.getPositionWorldOnB()) * 0.5f),
                          FromBt(pt.m_normalWorldOnB), pt.getDistance(), relative);
    }
  }
}

// Tests each trigger against the objects whose boxes meet its own, since the solver's pairs leave
// triggers out. It only records pairs and runs no game code, so the records cannot change during
// the loops.
void PhysicsWorld::CollectTriggers() {
  CollectProxies collect;
  collect.out = &candidates_;
  for (size_t ri = 0; ri < colliders_.size(); ++ri) {
    ColliderRec& r = *colliders_[ri];
    if (!r.trigger || !r.object) continue;
    btVector3 mn, mx;
    r.shape->getAabb(r.object->getWorldTransform(), mn, mx);
    candidates_.clear();
    broadphase_->aabbTest(mn, mx, collect);
    for (const btCollisionObject* o : candidates_) {
      if (o == r.object.get()) continue;
      const Participant other = Describe(o);
      // Two triggers are tested once, from the older one.
      if (other.trigger && other.rec->id < r.id) continue;
      // At least one side must belong to a rigidbody; two fixed colliders raise no trigger events.
      if (!r.body && !other.body) continue;
      // Colliders of the same body do not trigger each other.
      if (r.body && r.body == other.body) continue;
      if (!LayersCollide(r.layer, other.layer)) continue;
      const btCollisionShape* shape = o->getCollisionShape();
      if (shape->getShapeType() == EMPTY_SHAPE_PROXYTYPE) continue;
      TriggerPairTest test;
      test.self = r.object.get();
      bool unknown = false;
      if (shape->isCompound()) {
        const auto* compound = static_cast<const btCompoundShape*>(shape);
        for (int i = 0; i < compound->getNumChildShapes() && !unknown; ++i) {
          const Touching t =
              PrimitivesOverlap(*r.shape, r.object->getWorldTransform(), *compound->getChildShape(i),
                                o->getWorldTransform() * compound->getChildTransform(i));
          unknown = t == Touching::Unknown;
          // The child's index is kept so that PartOf can name the collider. Since `found` has
          // eight slots, later hits are not stored.
          if (t == Touching::Yes && test.count < 8) test.found[test.count++] = i;
        }
      } else {
        const Touching t =
            PrimitivesOverlap(*r.shape, r.object->getWorldTransform(), *shape, o->getWorldTransform());
        unknown = t == Touching::Unknown;
        // -1 stands for the whole shape, which PartOf resolves to the only part or to the lone
        // collider.
        if (t == Touching::Yes) test.found[test.count++] = -1;
      }
      if (unknown) {
        // Meshes and other shapes: Bullet's own (slower) narrow phase.
        test.count = 0;
        world_.contactPairTest(r.object.get(), const_cast<btCollisionObject*>(o), test);
      }
      for (int i = 0; i < test.count; ++i) {
        const ColliderRec* part = PartOf(o, test.found[i]);
        if (part && part != &r) tracker_.AddTrigger(r, *part);
      }
    }
  }
}

void PhysicsWorld::Step(float dt) {
  // Raised first, so a raycast from an event handler in this step sees a new number and syncs
  // again.
  ++stepIndex_;
  SyncBeforeStep();
  Flush();
  SyncJoints();
  ApplyForces(dt);
  const auto start = std::chrono::steady_clock::now();
  // With zero substeps allowed Bullet does no splitting or interpolation of its own and advances
  // by exactly dt.
  world_.stepSimulation(dt, 0, dt);
  bulletSeconds_ += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  PullPoses();
  // PullPoses may have unbuilt a trigger whose scale changed; this builds it again in time for the
  // overlap tests.
  Flush();
  tracker_.Begin();
  CollectContacts();
  CollectTriggers();
  // Last, because handlers may add, remove or move things. The tracker holds references and
  // copies, so nothing here depends on Bullet's state after this point.
  tracker_.FinishAndDispatch();
}

bool PhysicsWorld::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance,
                           uint32_t layerMask, bool hitTriggers, RaycastHit* closest,
                           std::vector<RaycastHit>* all) {
  const Vector3 dir = direction.normalized();
  // A zero direction has no ray to follow, and the negated comparison rejects a NaN distance along
  // with zero and negative ones.
  if (dir.sqrMagnitude() == 0 || !(maxDistance > 0)) return false;
  // Code may have moved things since the last step; catch up once per frame and step.
  if (syncedFrame_ != Time::frameCount || syncedStep_ != stepIndex_) {
    SyncBeforeStep();
    syncedFrame_ = Time::frameCount;
    syncedStep_ = stepIndex_;
  }
  // Runs on every call, even when the poses are already synced, since colliders may have been
  // added or changed since the last query.
  Flush();
  // An infinite distance is cut to a finite length, because the end point of the ray must be a
  // real position.
  const float length = std::min(maxDistance, 1e5f);
  const btVector3 from = ToBt(origin), to = ToBt(origin + dir * length);
  std::vector<RayHitFound> found;
  RayTest test;
  test.mask = layerMask;
  test.triggers = hitTriggers;
  test.delta = to - from;
  test.all = all ? &found : nullptr;
  // Back faces of mesh triangles are ignored, in line with the rule in RayTest that a ray leaving
  // a shape is not a hit.
  test.m_flags = btTriangleRaycastCallback::kF_FilterBackfaces;
  world_.rayTest(from, to, test);
  auto toHit = [&](const RayHitFound& f) {
    RaycastHit h;
    // Fractions run from 0 to 1 along the shortened ray, so they are scaled by `length` and not by
    // maxDistance: 0.25 on a ray of 40 is a distance of 10.
    h.point = origin + dir * (length * f.fraction);
    h.normal = FromBt(f.normal.normalized());
    h.distance = length * f.fraction;
    h.collider = f.rec->collider;
    h.rigidbody = f.rec->body ? f.rec->body->rb : nullptr;
    return h;
  };
  if (all) {
    std::sort(found.begin(), found.end(), [](const RayHitFound& a, const RayHitFound& b) {
      // Hits at the same distance are ordered by collider id, so the result does not depend on the
      // order in which Bullet visits objects.
      return a.fraction != b.fraction ? a.fraction < b.fraction : a.rec->id < b.rec->id;
    });
    // Hits are appended, so whatever the caller's vector already holds stays in front. `closest`
    // is not filled in this mode.
    for (const RayHitFound& f : found) all->push_back(toHit(f));
    return !found.empty();
  }
  if (!test.best.rec) return false;
  if (closest) *closest = toHit(test.best);
  return true;
}

}  // namespace engine::physics_detail

/*
 * Keeps a body's settings and requests in the component and passes them on to its Bullet body
 * while one exists. The link is live_.rec: OnEnable asks the world to add the body, OnDisable asks
 * it to remove it, and most setters refresh the world only when rec is set. Until there is a body,
 * velocities and a sleep request wait in live_. Forces, torques and move targets are stored there
 * in either case, for a fixed step to use up.
 */
#include "engine/physics/Rigidbody.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/internal/BulletMath.h"
#include "engine/physics/internal/PhysicsWorld.h"
#include "engine/platform/Debug.h"

namespace engine {

using physics_detail::FromBt;
using physics_detail::ToBt;

namespace {

// The world the component is in, or, when it is in none, the running engine's (where it would go).
physics_detail::PhysicsWorld* World(const physics_detail::BodyRec* rec) {
  // A body already in a world stays with that world, whichever engine is current now. The fallback
  // can be null, so a caller without a record must test the result.
  if (rec) return rec->world;
  PhysicsSystem* s = PhysicsSystem::Current();
  return s ? &s->world() : nullptr;
}

btRigidBody* Body(physics_detail::BodyRec* rec) {
  // A record can exist without a Bullet body, so both are tested; callers take null to mean that
  // the stored state applies.
  return rec ? rec->body.get() : nullptr;
}

// Zeroes the components along frozen axes, choosing the position or rotation flags by `linear`.
// With FreezePositionY, a linear (3, 4, 5) becomes (3, 0, 5).
Vector3 Masked(const Vector3& v, RigidbodyConstraints c, bool linear) {
  using RC = RigidbodyConstraints;
  const RC x = linear ? RC::FreezePositionX : RC::FreezeRotationX;
  const RC y = linear ? RC::FreezePositionY : RC::FreezeRotationY;
  const RC z = linear ? RC::FreezePositionZ : RC::FreezeRotationZ;
  return {HasFlag(c, x) ? 0.0f : v.x, HasFlag(c, y) ? 0.0f : v.y, HasFlag(c, z) ? 0.0f : v.z};
}

}  // namespace

Rigidbody::~Rigidbody() {
  // Without this test World would fall back to the running engine's world, and a body in no world
  // would be removed from that one.
  if (live_.rec)
    if (auto* w = World(live_.rec)) w->RemoveBody(*this);
}

void Rigidbody::OnEnable() {
  if (auto* w = World(live_.rec)) w->AddBody(*this);
}

void Rigidbody::OnDisable() {
  if (auto* w = World(live_.rec)) w->RemoveBody(*this);
}

std::optional<std::string> Rigidbody::CheckMass(float value) {
  // The negated comparison also refuses NaN, which compares false with everything; isfinite
  // refuses infinity. Zero must not get through, because AddForce divides by the mass.
  if (!(value > 0) || !std::isfinite(value))
    return "mass must be a positive number, got " + std::to_string(value);
  return std::nullopt;
}

std::optional<std::string> Rigidbody::CheckDrag(const char* field, float value) {
  if (!(value >= 0) || !std::isfinite(value))
    return std::string(field) + " must be zero or more, got " + std::to_string(value);
  return std::nullopt;
}

std::optional<std::string> Rigidbody::CheckDynamic() const {
  if (!owner()) return std::nullopt;
  // The body gathers colliders from its object and the descendants without a body of their own.
  std::vector<const GameObject*> stack{&gameObject()};
  while (!stack.empty()) {
    const GameObject* o = stack.back();
    stack.pop_back();
    // A descendant with its own Rigidbody owns the colliders below it, so its whole branch is
    // skipped. The starting object is exempt, since the Rigidbody found there is this one.
    if (o != &gameObject() && o->GetComponent<Rigidbody>()) continue;
    if (o->GetComponent<MeshCollider>())
      return "'" + gameObject().name() + "' cannot be a dynamic body: its MeshCollider on '" + o->name() +
             "' works only on static objects and kinematic bodies";
    for (const auto& child : o->children()) stack.push_back(child.get());
  }
  return std::nullopt;
}

void Rigidbody::SetMass(float value) {
  if (auto error = CheckMass(value)) {
    Debug::LogError("'{}': {}; kept {}", owner() ? gameObject().name() : std::string("?"), *error, mass_);
    return;
  }
  if (value == mass_) return;
  mass_ = value;
  // RefreshMass also serves the collision mode and centre of mass setters, so a change to it
  // reaches all of them. Forces already queued were divided by the old mass and keep that result.
  if (live_.rec) World(live_.rec)->RefreshMass(*this);
}

void Rigidbody::SetDrag(float value) {
  if (auto error = CheckDrag("drag", value)) {
    Debug::LogError("'{}': {}; kept {}", owner() ? gameObject().name() : std::string("?"), *error, drag_);
    return;
  }
  drag_ = value;
}

void Rigidbody::SetAngularDrag(float value) {
  if (auto error = CheckDrag("angularDrag", value)) {
    Debug::LogError("'{}': {}; kept {}", owner() ? gameObject().name() : std::string("?"), *error,
                    angularDrag_);
    return;
  }
  angularDrag_ = value;
}

void Rigidbody::SetUseGravity(bool value) {
  if (value == useGravity_) return;
  useGravity_ = value;
  // A sleeping body would not react to the new setting until something else woke it.
  if (btRigidBody* b = Body(live_.rec); b && !kinematic_) b->activate(true);
}

void Rigidbody::SetIsKinematic(bool value) {
  if (value == kinematic_) return;
  if (!value) {
    // Checked before anything is changed, so a refusal leaves velocities and queued forces as they
    // were.
    if (auto error = CheckDynamic()) {
      Debug::LogError("{}; it stays kinematic", *error);
      return;
    }
  }
  kinematic_ = value;
  // Motion and forces gathered in one mode must not carry over into the other. Pending move
  // targets are kept.
  live_.initialVelocity = live_.initialAngularVelocity = Vector3();
  live_.pendingAcceleration = live_.pendingVelocityChange = live_.pendingTorque = live_.pendingTorqueImpulse =
      live_.pendingAngularAcceleration = live_.pendingAngularVelocityChange = Vector3();
  live_.hasPending = false;
  if (live_.rec) World(live_.rec)->SwitchMode(*this);
}

void Rigidbody::SetConstraints(RigidbodyConstraints value) {
  constraints_ = value;
  // Only the velocities stored for a future body are masked here; a body already in the world is
  // left to RefreshConstraints.
  live_.initialVelocity = Masked(live_.initialVelocity, value, true);
  live_.initialAngularVelocity = Masked(live_.initialAngularVelocity, value, false);
  if (live_.rec) World(live_.rec)->RefreshConstraints(*this);
}

void Rigidbody::SetCollisionDetectionMode(CollisionDetectionMode mode) {
  if (mode == ccd_) return;
  ccd_ = mode;
  if (live_.rec) World(live_.rec)->RefreshMass(*this);
}

void Rigidbody::SetMaxAngularVelocity(float value) {
  if (!(value >= 0)) {
    Debug::LogError("'{}': maxAngularVelocity must be zero or more; kept {}",
                    owner() ? gameObject().name() : std::string("?"), maxAngularVelocity_);
    return;
  }
  maxAngularVelocity_ = value;
}

Vector3 Rigidbody::velocity() const {
  if (btRigidBody* b = Body(live_.rec)) return FromBt(b->getLinearVelocity());
  return live_.initialVelocity;
}

void Rigidbody::SetVelocity(const Vector3& v) {
  const Vector3 masked = Masked(v, constraints_, true);
  if (btRigidBody* b = Body(live_.rec)) {
    // Code moves a kinematic body by its pose, so a velocity given to it is dropped, here and in
    // the case without a body below.
    if (kinematic_) return;
    b->setLinearVelocity(ToBt(masked));
    // A zero velocity does not wake a sleeping body, so code that stops a body each step lets it
    // stay asleep.
    if (masked.sqrMagnitude() > 0) b->activate(true);
    return;
  }
  if (!kinematic_) live_.initialVelocity = masked;
}

Vector3 Rigidbody::angularVelocity() const {
  if (btRigidBody* b = Body(live_.rec)) return FromBt(b->getAngularVelocity());
  return live_.initialAngularVelocity;
}

void Rigidbody::SetAngularVelocity(const Vector3& w) {
  const Vector3 masked = Masked(w, constraints_, false);
  if (btRigidBody* b = Body(live_.rec)) {
    if (kinematic_) return;
    b->setAngularVelocity(ToBt(masked));
    if (masked.sqrMagnitude() > 0) b->activate(true);
    return;
  }
  if (!kinematic_) live_.initialAngularVelocity = masked;
}

Vector3 Rigidbody::GetPointVelocity(const Vector3& worldPoint) const {
  // Adds the spin's share, w x r, to the body's velocity. With velocity (1, 0, 0), spin (0, 2, 0)
  // and a point 3 along z from the centre of mass, the share is (6, 0, 0) and the result (7, 0,
  // 0).
  return velocity() + Vector3::Cross(angularVelocity(), worldPoint - worldCenterOfMass());
}

Vector3 Rigidbody::centerOfMass() const {
  if (explicitCenterOfMass_) return centerOfMass_;
  // The centre worked out from the colliders is known only while there is a body; before that the
  // pivot stands in for it.
  return live_.rec && live_.rec->body ? live_.rec->com : Vector3();
}

void Rigidbody::SetCenterOfMass(const Vector3& local) {
  explicitCenterOfMass_ = true;
  centerOfMass_ = local;
  if (live_.rec) World(live_.rec)->RefreshMass(*this);
}

void Rigidbody::ResetCenterOfMass() {
  explicitCenterOfMass_ = false;
  if (live_.rec) World(live_.rec)->RefreshMass(*this);
}

Vector3 Rigidbody::worldCenterOfMass() const {
  // Bullet places a body's origin at its centre of mass, so no offset is added. This is the
  // simulated pose, without a pending move target, which the fallback below does include.
  if (btRigidBody* b = Body(live_.rec)) return FromBt(b->getWorldTransform().getOrigin());
  return position() + rotation() * centerOfMass();
}

Vector3 Rigidbody::inertiaTensor() const {
  return live_.rec ? FromBt(live_.rec->localInertia) : Vector3();
}

Vector3 Rigidbody::position() const {
  // Because a pending target counts as the position, relative moves add up: from x = 1, two calls
  // of MovePosition(position() + 1 along x) before a step aim at 3.
  return live_.movePosition ? *live_.movePosition : transform().position();
}

Quaternion Rigidbody::rotation() const {
  return live_.moveRotation ? *live_.moveRotation : transform().rotation();
}

void Rigidbody::AddForce(const Vector3& force, ForceMode mode) {
  if (kinematic_) return;
  switch (mode) {
    case ForceMode::Force:
      // The mass is applied now, not at the step. With mass 2, a force of 10 queues an
      // acceleration of 5, and as an Impulse it queues a velocity change of 5 instead.
      live_.pendingAcceleration += force / mass_;
      break;
    case ForceMode::Acceleration:
      live_.pendingAcceleration += force;
      break;
    case ForceMode::Impulse:
      live_.pendingVelocityChange += force / mass_;
      break;
    case ForceMode::VelocityChange:
      live_.pendingVelocityChange += force;
      break;
  }
  live_.hasPending = true;
  // A force also cancels a Sleep asked for before the body existed.
  live_.wantsSleep = false;
  if (btRigidBody* b = Body(live_.rec)) b->activate(true);
}

void Rigidbody::AddRelativeForce(const Vector3& force, ForceMode mode) {
  // Uses the rotation at the time of the call, including a pending MoveRotation; turning the body
  // afterwards does not redirect the queued force.
  AddForce(rotation() * force, mode);
}

void Rigidbody::AddTorque(const Vector3& torque, ForceMode mode) {
  if (kinematic_) return;
  switch (mode) {
    case ForceMode::Force:
      // Unlike a force, a torque is stored undivided, since its effect depends on the inertia
      // tensor and not on the mass alone.
      live_.pendingTorque += torque;
      break;
    case ForceMode::Acceleration:
      live_.pendingAngularAcceleration += torque;
      break;
    case ForceMode::Impulse:
      live_.pendingTorqueImpulse += torque;
      break;
    case ForceMode::VelocityChange:
      live_.pendingAngularVelocityChange += torque;
      break;
  }
  live_.hasPending = true;
  live_.wantsSleep = false;
  if (btRigidBody* b = Body(live_.rec)) b->activate(true);
}

void Rigidbody::AddRelativeTorque(const Vector3& torque, ForceMode mode) {
  AddTorque(rotation() * torque, mode);
}

// A force of (0, 0, 10) applied 2 units along x from the centre of mass adds the torque (0, -20,
// 0); one whose line passes through the centre adds none.
void Rigidbody::AddForceAtPosition(const Vector3& force, const Vector3& position, ForceMode mode) {
  AddForce(force, mode);
  // The turning part acts about the centre of mass, not the object's pivot.
  AddTorque(Vector3::Cross(position - worldCenterOfMass(), force), mode);
}

void Rigidbody::MovePosition(const Vector3& position) {
  // Only the last target before the step counts, as each call replaces the one before.
  live_.movePosition = position;
}

void Rigidbody::MoveRotation(const Quaternion& rotation) {
  live_.moveRotation = rotation;
}

void Rigidbody::Sleep() {
  btRigidBody* b = Body(live_.rec);
  if (!b) {
    live_.wantsSleep = true;
    return;
  }
  if (kinematic_) return;
  // Both velocities are cleared first, so the body does not resume its old motion when it wakes.
  b->setLinearVelocity(btVector3(0, 0, 0));
  b->setAngularVelocity(btVector3(0, 0, 0));
  // Bullet's plain setActivationState is ignored for a body whose deactivation is disabled; the
  // forced call is not.
  b->forceActivationState(ISLAND_SLEEPING);
}

void Rigidbody::WakeUp() {
  live_.wantsSleep = false;
  if (btRigidBody* b = Body(live_.rec); b && !kinematic_) b->activate(true);
}

bool Rigidbody::IsSleeping() const {
  if (btRigidBody* b = Body(live_.rec)) return b->getActivationState() == ISLAND_SLEEPING;
  return live_.wantsSleep;
}

float Rigidbody::submergedFraction() const {
  return live_.rec ? live_.rec->submerged : 0.0f;
}

}  // namespace engine

/*
 * Links a collider's settings and life cycle to the physics world. Enabling and disabling add and
 * remove it, while setters store a value and ask for a rebuild through ShapeChanged. Outside a
 * world the fields are simply kept. bounds() works from the transform and LocalBox, so it needs no
 * world.
 */
#include "engine/physics/Collider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/internal/PhysicsWorld.h"
#include "engine/platform/Debug.h"

namespace engine {

namespace {
// The world the component is in, or, when it is in none, the running engine's (where it would go).
physics_detail::PhysicsWorld* World(const physics_detail::ColliderRec* rec) {
  if (rec) return rec->world;
  PhysicsSystem* s = PhysicsSystem::Current();
  return s ? &s->world() : nullptr;
}
}  // namespace

Collider::~Collider() {
  // Without this test, World would fall back to the running engine's world for a collider that is
  // in none.
  if (live_.rec)
    if (auto* w = World(live_.rec)) w->RemoveCollider(*this);
}

void Collider::OnEnable() {
  if (auto* w = World(live_.rec)) w->AddCollider(*this);
}

void Collider::OnDisable() {
  if (auto* w = World(live_.rec)) w->RemoveCollider(*this);
}

void Collider::SetIsTrigger(bool value) {
  // An unchanged value returns early and spares a rebuild.
  if (value == trigger_) return;
  trigger_ = value;
  ShapeChanged();
}

void Collider::SetFriction(float value) {
  // Negated so that NaN is refused as well.
  if (!(value >= 0)) {
    Debug::LogError("'{}': friction must be zero or more; kept {}", owner() ? gameObject().name() : "?",
                    friction_);
    return;
  }
  friction_ = value;
  ShapeChanged();
}

void Collider::SetBounciness(float value) {
  if (!(value >= 0 && value <= 1)) {
    Debug::LogError("'{}': bounciness must be within 0..1; kept {}", owner() ? gameObject().name() : "?",
                    bounciness_);
    return;
  }
  bounciness_ = value;
  ShapeChanged();
}

void Collider::ShapeChanged() {
  if (live_.rec)
    if (auto* w = World(live_.rec)) w->RebuildCollider(*this);
}

Rigidbody* Collider::attachedRigidbody() const {
  // In a world, the record decides, and a record without a body means static. Otherwise the
  // hierarchy is searched for the body.
  if (live_.rec) return live_.rec->body ? live_.rec->body->rb : nullptr;
  if (!owner()) return nullptr;
  return gameObject().GetComponentInParent<Rigidbody>();
}

Bounds Collider::bounds() const {
  Vector3 center, half;
  LocalBox(center, half);
  const Transform& t = transform();
  const Vector3 s = t.lossyScale();
  const Quaternion q = t.rotation();
  const Vector3 h = Vector3::Scale(half, Vector3(std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)));
  // The world box around the rotated local box.
  const Vector3 ax = q * Vector3::right(), ay = q * Vector3::up(), az = q * Vector3::forward();
  // Each world axis sums what the three rotated half sides reach along it. Half extents (2, 1, 1)
  // turned 90 degrees about y become (1, 1, 2).
  const Vector3 extents(std::fabs(ax.x) * h.x + std::fabs(ay.x) * h.y + std::fabs(az.x) * h.z,
                        std::fabs(ax.y) * h.x + std::fabs(ay.y) * h.y + std::fabs(az.y) * h.z,
                        std::fabs(ax.z) * h.x + std::fabs(ay.z) * h.y + std::fabs(az.z) * h.z);
  // The centre takes the signed scale, since mirroring moves it to the other side; the half
  // extents above use absolute values.
  return Bounds{t.position() + q * Vector3::Scale(center, s), extents};
}

}  // namespace engine

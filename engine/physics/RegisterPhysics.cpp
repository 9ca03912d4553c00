#include "engine/physics/RegisterPhysics.h"

#include "engine/core/Registry.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/RigidbodyConstraintsCodec.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/WaterVolume.h"

namespace engine {

namespace {

// Scene values that cannot work are refused while the scene loads, so the file and place get reported.
void Refuse(const std::optional<std::string>& error) {
  if (error) throw FieldError(*error);
}

// A MeshCollider cannot be part of a dynamic body.
void RefuseUnderDynamicBody(const MeshCollider& c) {
  if (!c.owner()) return;
  if (const Rigidbody* rb = c.gameObject().GetComponentInParent<Rigidbody>(); rb && !rb->isKinematic())
    throw FieldError("a MeshCollider works only on static objects and kinematic bodies, and '" +
                     rb->gameObject().name() + "' has a dynamic Rigidbody");
}

}  // namespace

void RegisterPhysics(Registry& r) {
  r.Behaviour<Rigidbody>("Rigidbody")
      .Property<float>(
          "mass", [](const Rigidbody& b) { return b.mass(); },
          [](Rigidbody& b, const float& v) {
            Refuse(Rigidbody::CheckMass(v));
            b.SetMass(v);
          })
      .Property<float>(
          "drag", [](const Rigidbody& b) { return b.drag(); },
          [](Rigidbody& b, const float& v) {
            Refuse(Rigidbody::CheckDrag("drag", v));
            b.SetDrag(v);
          })
      .Property<float>(
          "angularDrag", [](const Rigidbody& b) { return b.angularDrag(); },
          [](Rigidbody& b, const float& v) {
            Refuse(Rigidbody::CheckDrag("angularDrag", v));
            b.SetAngularDrag(v);
          })
      .Property<bool>(
          "useGravity", [](const Rigidbody& b) { return b.useGravity(); },
          [](Rigidbody& b, const bool& v) { b.SetUseGravity(v); })
      .Property<bool>(
          "isKinematic", [](const Rigidbody& b) { return b.isKinematic(); },
          [](Rigidbody& b, const bool& v) {
            if (!v) Refuse(b.CheckDynamic());
            b.SetIsKinematic(v);
          })
      .Property<RigidbodyConstraints>(
          "constraints", [](const Rigidbody& b) { return b.constraints(); },
          [](Rigidbody& b, const RigidbodyConstraints& v) { b.SetConstraints(v); })
      .Property<CollisionDetectionMode>(
          "collisionDetectionMode", [](const Rigidbody& b) { return b.collisionDetectionMode(); },
          [](Rigidbody& b, const CollisionDetectionMode& v) { b.SetCollisionDetectionMode(v); })
      .Property<float>(
          "maxAngularVelocity", [](const Rigidbody& b) { return b.maxAngularVelocity(); },
          [](Rigidbody& b, const float& v) {
            Refuse(Rigidbody::CheckDrag("maxAngularVelocity", v));
            b.SetMaxAngularVelocity(v);
          })
      .Method("WakeUp", &Rigidbody::WakeUp)
      .Method("Sleep", &Rigidbody::Sleep);

  r.Behaviour<Collider>("Collider")
      .Property<bool>(
          "enabled", [](const Collider& c) { return c.enabled(); },
          [](Collider& c, const bool& v) { c.SetEnabled(v); })
      .Property<bool>(
          "isTrigger", [](const Collider& c) { return c.isTrigger(); },
          [](Collider& c, const bool& v) { c.SetIsTrigger(v); })
      .Property<float>(
          "friction", [](const Collider& c) { return c.friction(); },
          [](Collider& c, const float& v) {
            if (!(v >= 0)) throw FieldError("friction must be zero or more");
            c.SetFriction(v);
          })
      .Property<float>(
          "bounciness", [](const Collider& c) { return c.bounciness(); },
          [](Collider& c, const float& v) {
            if (!(v >= 0 && v <= 1)) throw FieldError("bounciness must be within 0..1");
            c.SetBounciness(v);
          });

  r.Behaviour<BoxCollider>("BoxCollider")
      .Base<Collider>()
      .Property<Vector3>(
          "center", [](const BoxCollider& c) { return c.center(); },
          [](BoxCollider& c, const Vector3& v) { c.SetCenter(v); })
      .Property<Vector3>(
          "size", [](const BoxCollider& c) { return c.size(); },
          [](BoxCollider& c, const Vector3& v) {
            Refuse(BoxCollider::CheckSize(v));
            c.SetSize(v);
          });

  r.Behaviour<SphereCollider>("SphereCollider")
      .Base<Collider>()
      .Property<Vector3>(
          "center", [](const SphereCollider& c) { return c.center(); },
          [](SphereCollider& c, const Vector3& v) { c.SetCenter(v); })
      .Property<float>(
          "radius", [](const SphereCollider& c) { return c.radius(); },
          [](SphereCollider& c, const float& v) {
            Refuse(SphereCollider::CheckRadius(v));
            c.SetRadius(v);
          });

  r.Behaviour<CapsuleCollider>("CapsuleCollider")
      .Base<Collider>()
      .Property<Vector3>(
          "center", [](const CapsuleCollider& c) { return c.center(); },
          [](CapsuleCollider& c, const Vector3& v) { c.SetCenter(v); })
      .Property<float>(
          "radius", [](const CapsuleCollider& c) { return c.radius(); },
          [](CapsuleCollider& c, const float& v) {
            Refuse(CapsuleCollider::CheckRadius(v));
            c.SetRadius(v);
          })
      .Property<float>(
          "height", [](const CapsuleCollider& c) { return c.height(); },
          [](CapsuleCollider& c, const float& v) {
            Refuse(CapsuleCollider::CheckHeight(v));
            c.SetHeight(v);
          })
      .Property<int>(
          "direction", [](const CapsuleCollider& c) { return c.direction(); },
          [](CapsuleCollider& c, const int& v) {
            Refuse(CapsuleCollider::CheckDirection(v));
            c.SetDirection(v);
          });

  // Its own enabled and isTrigger fields, found before the base's, so that a scene giving either refuses a
  // MeshCollider under a dynamic body.
  r.Behaviour<MeshCollider>("MeshCollider")
      .Base<Collider>()
      .Property<bool>(
          "enabled", [](const MeshCollider& c) { return c.enabled(); },
          [](MeshCollider& c, const bool& v) {
            RefuseUnderDynamicBody(c);
            c.SetEnabled(v);
          })
      .Property<bool>(
          "isTrigger", [](const MeshCollider& c) { return c.isTrigger(); },
          [](MeshCollider& c, const bool& v) {
            RefuseUnderDynamicBody(c);
            c.SetIsTrigger(v);
          });

  r.Behaviour<WaterVolume>("WaterVolume")
      .Property<Vector3>(
          "center", [](const WaterVolume& w) { return w.center(); },
          [](WaterVolume& w, const Vector3& v) { w.SetCenter(v); })
      .Property<Vector3>(
          "size", [](const WaterVolume& w) { return w.size(); },
          [](WaterVolume& w, const Vector3& v) {
            Refuse(BoxCollider::CheckSize(v));
            w.SetSize(v);
          })
      .Property<float>(
          "surfaceLevel", [](const WaterVolume& w) { return w.surfaceLevel(); },
          [](WaterVolume& w, const float& v) {
            // Writing back the box top unchanged (a copy being made) keeps the surface following the box.
            if (!w.hasSurfaceLevel() && v == w.surfaceLevel()) return;
            w.SetSurfaceLevel(v);
          })
      .Property<float>(
          "density", [](const WaterVolume& w) { return w.density(); },
          [](WaterVolume& w, const float& v) {
            Refuse(WaterVolume::CheckPositive("density", v));
            w.SetDensity(v);
          })
      .Property<float>(
          "linearDrag", [](const WaterVolume& w) { return w.linearDrag(); },
          [](WaterVolume& w, const float& v) {
            Refuse(Rigidbody::CheckDrag("linearDrag", v));
            w.SetLinearDrag(v);
          })
      .Property<float>(
          "angularDrag", [](const WaterVolume& w) { return w.angularDrag(); },
          [](WaterVolume& w, const float& v) {
            Refuse(Rigidbody::CheckDrag("angularDrag", v));
            w.SetAngularDrag(v);
          });
}

}  // namespace engine

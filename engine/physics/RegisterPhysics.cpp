/*
 * Binds the names used in scene files to the physics components' getters, setters and checks. A
 * check returns a message when a value is refused and nothing when it is accepted, and many are
 * the same static functions that the run-time setters call, so both paths apply one rule. The
 * collider shapes build on the Collider entry through Base, adding their own geometry. Rules that
 * depend on other objects, such as a mesh under a dynamic body, need the component itself and so
 * take it as the first argument.
 */
#include "engine/physics/RegisterPhysics.h"

#include "engine/core/Registry.h"
#include "engine/physics/BallJoint.h"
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

// A MeshCollider cannot be part of a dynamic body.
std::optional<std::string> UnderDynamicBody(const MeshCollider& c, bool) {
  // Without an owner there is no hierarchy to search, so nothing can be refused yet.
  if (!c.owner()) return std::nullopt;
  // The bool being assigned is ignored: giving false is refused just as true is, because the
  // mesh's place under a dynamic body is what cannot work.
  if (const Rigidbody* rb = c.gameObject().GetComponentInParent<Rigidbody>(); rb && !rb->isKinematic())
    return "a MeshCollider works only on static objects and kinematic bodies, and '" +
           rb->gameObject().name() + "' has a dynamic Rigidbody";
  return std::nullopt;
}

// A drag-like value: zero or more.
auto Drag(const char* field) {
  // The lambda keeps only the pointer, so the name must outlive the registration; the string
  // literals passed below do.
  return [field](float v) { return Rigidbody::CheckDrag(field, v); };
}

}  // namespace

// Scene values that cannot work are refused while the scene loads, so the file and place get reported.
void RegisterPhysics(Registry& r) {
  // Setting isKinematic to true needs no check, while false runs CheckDynamic, which walks the
  // object's hierarchy for a MeshCollider. Mass must be above zero, but both drags and the spin
  // limit may be exactly zero.
  r.Behaviour<Rigidbody>("Rigidbody")
      .Property("mass", &Rigidbody::mass, &Rigidbody::SetMass, &Rigidbody::CheckMass)
      .Property("drag", &Rigidbody::drag, &Rigidbody::SetDrag, Drag("drag"))
      .Property("angularDrag", &Rigidbody::angularDrag, &Rigidbody::SetAngularDrag, Drag("angularDrag"))
      .Property("useGravity", &Rigidbody::useGravity, &Rigidbody::SetUseGravity)
      .Property("isKinematic", &Rigidbody::isKinematic, &Rigidbody::SetIsKinematic,
                [](const Rigidbody& b, bool v) { return v ? std::nullopt : b.CheckDynamic(); })
      .Property("constraints", &Rigidbody::constraints, &Rigidbody::SetConstraints)
      .Property("collisionDetectionMode", &Rigidbody::collisionDetectionMode,
                &Rigidbody::SetCollisionDetectionMode)
      .Property("maxAngularVelocity", &Rigidbody::maxAngularVelocity, &Rigidbody::SetMaxAngularVelocity,
                Drag("maxAngularVelocity"))
      .Method("WakeUp", &Rigidbody::WakeUp)
      .Method("Sleep", &Rigidbody::Sleep);

  // These settings are common to the shapes below, which reach them through Base, so a rule
  // changed here changes for each shape that does not register its own field of that name.
  r.Behaviour<Collider>("Collider")
      .Property("enabled", &Collider::enabled, &Collider::SetEnabled)
      .Property("isTrigger", &Collider::isTrigger, &Collider::SetIsTrigger)
      .Property("friction", &Collider::friction, &Collider::SetFriction,
                [](float v) {
                  // Zero is accepted, and NaN is refused because it fails the comparison.
                  return v >= 0 ? std::nullopt : std::optional<std::string>("friction must be zero or more");
                })
      .Property("bounciness", &Collider::bounciness, &Collider::SetBounciness, [](float v) {
        // Both ends are allowed, so 0 and 1 pass while 1.2 or NaN is refused.
        return v >= 0 && v <= 1 ? std::nullopt : std::optional<std::string>("bounciness must be within 0..1");
      });

  r.Behaviour<BoxCollider>("BoxCollider")
      .Base<Collider>()
      .Property("center", &BoxCollider::center, &BoxCollider::SetCenter)
      .Property("size", &BoxCollider::size, &BoxCollider::SetSize, &BoxCollider::CheckSize);

  r.Behaviour<SphereCollider>("SphereCollider")
      .Base<Collider>()
      .Property("center", &SphereCollider::center, &SphereCollider::SetCenter)
      .Property("radius", &SphereCollider::radius, &SphereCollider::SetRadius, &SphereCollider::CheckRadius);

  // Radius and height are checked one at a time, each without sight of the other, so a rule
  // relating the two cannot be expressed by these checks.
  r.Behaviour<CapsuleCollider>("CapsuleCollider")
      .Base<Collider>()
      .Property("center", &CapsuleCollider::center, &CapsuleCollider::SetCenter)
      .Property("radius", &CapsuleCollider::radius, &CapsuleCollider::SetRadius,
                &CapsuleCollider::CheckRadius)
      .Property("height", &CapsuleCollider::height, &CapsuleCollider::SetHeight,
                &CapsuleCollider::CheckHeight)
      .Property("direction", &CapsuleCollider::direction, &CapsuleCollider::SetDirection,
                &CapsuleCollider::CheckDirection);

  // Its own enabled and isTrigger fields, found before the base's, so that a scene giving either refuses a
  // MeshCollider under a dynamic body.
  r.Behaviour<MeshCollider>("MeshCollider")
      .Base<Collider>()
      .Property("enabled", &MeshCollider::enabled, &MeshCollider::SetEnabled, UnderDynamicBody)
      .Property("isTrigger", &MeshCollider::isTrigger, &MeshCollider::SetIsTrigger, UnderDynamicBody);

  // The size follows the same rule as a box collider's. The surfaceLevel getter reports the height
  // in use, even when it is only derived from the box, which is why its setter has to recognise
  // that value coming back.
  r.Behaviour<WaterVolume>("WaterVolume")
      .Property("center", &WaterVolume::center, &WaterVolume::SetCenter)
      .Property("size", &WaterVolume::size, &WaterVolume::SetSize, &BoxCollider::CheckSize)
      .Property<float>(
          "surfaceLevel", [](const WaterVolume& w) { return w.surfaceLevel(); },
          [](WaterVolume& w, const float& v) {
            // Writing back the box top unchanged (a scene written out and read again) keeps the surface
            // following the box.
            if (!w.hasSurfaceLevel() && v == w.surfaceLevel()) return;
            // From here on the surface is fixed in world space. With a box top at 12, reading 12
            // leaves the surface tied to the box, while reading 11 pins it at 11 even if the
            // object moves later.
            w.SetSurfaceLevel(v);
          })
      .Property("density", &WaterVolume::density, &WaterVolume::SetDensity,
                [](float v) { return WaterVolume::CheckPositive("density", v); })
      .Property("linearDrag", &WaterVolume::linearDrag, &WaterVolume::SetLinearDrag, Drag("linearDrag"))
      .Property("angularDrag", &WaterVolume::angularDrag, &WaterVolume::SetAngularDrag, Drag("angularDrag"));

  // The joint's values are bound straight to its data members, with no setter or check in between.
  r.Behaviour<BallJoint>("BallJoint")
      .Field("connectedBody", &BallJoint::connectedBody)
      .Field("anchor", &BallJoint::anchor)
      .Field("connectedAnchor", &BallJoint::connectedAnchor)
      .Method("Break", &BallJoint::Break);
}

}  // namespace engine

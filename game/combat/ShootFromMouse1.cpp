/*
 * Finds the world point under the pointer each frame, turns the weapon to it, fires on a click and
 * then eases the camera's zoom. AimPoint leaves its result in mousePosition, which Update reads,
 * so it has to run before the turn. Locking the controls stops aiming and firing, while the zoom
 * goes on working.
 */
#include "game/combat/ShootFromMouse1.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/Ray.h"
#include "engine/scene/SceneManager.h"

namespace game {

using engine::GameObject;

namespace {
constexpr float kZoomedIn = 55;
constexpr float kZoomedOut = 90;
constexpr float kZoomRate = 2;
}  // namespace

void ShootFromMouse1::Start() {
  if (engine::Camera* camera = engine::Camera::main())
    camOriginalRotation = camera->gameObject().transform().eulerAngles();
}

// The pointer's screen position through the main camera: the first thing its ray meets, or a point
// `aimDistance` along it.
void ShootFromMouse1::AimPoint() {
  engine::Camera* camera = engine::Camera::main();
  // With no main camera the last aim point stays in force.
  if (!camera) return;
  const engine::Ray ray = camera->ScreenPointToRay(engine::Input::mousePosition());
  const GameObject* self = weapon.get();
  // The first hit that passes the tests below wins, so the hits have to come nearest first.
  for (const engine::RaycastHit& h : engine::Physics::RaycastAll(ray.origin, ray.direction, aimDistance)) {
    // The weapon's own colliders do not stop its aim.
    const GameObject* struck = h.collider ? &h.collider->gameObject() : nullptr;
    bool own = false;
    // Climbs from the struck object through its parents, so a collider on a child of the weapon
    // counts as its own too. With no weapon set, nothing does.
    for (const GameObject* o = struck; o && self; o = o->parentObject()) own = own || o == self;
    if (own || (h.collider && h.collider->isTrigger())) continue;
    mousePosition = h.point;
    return;
  }
  // Also reached when the ray met only the weapon itself or triggers.
  mousePosition = ray.origin + ray.direction * aimDistance;
}

void ShootFromMouse1::Update() {
  AimPoint();
  if (GameObject* w = weapon.get()) {
    if (!lockControls) {
      w->transform().LookAt(mousePosition);
      // Fired after the turn, so the shell takes this frame's rotation and not the previous one.
      if (engine::Input::GetMouseButtonDown(0)) FireProjectile();
    } else {
      // The share of the remaining turn is the frame time itself: 2% for a frame of 0.02 s, so the
      // weapon drifts back gently.
      w->transform().SetLocalRotation(engine::Quaternion::Slerp(
          w->transform().localRotation(), engine::Quaternion::identity(), engine::Time::deltaTime));
    }
  }
  if (engine::Camera* camera = engine::Camera::main()) {
    // The field of view is pulled to one of the two values every frame, so a value set elsewhere
    // does not last. From 90 towards 55, a frame of 0.02 s moves it by 35 * 0.04 = 1.4.
    const float target = engine::Input::GetMouseButton(1) ? kZoomedIn : kZoomedOut;
    camera->fieldOfView =
        engine::Mathf::Lerp(camera->fieldOfView, target, kZoomRate * engine::Time::deltaTime);
  }
}

void ShootFromMouse1::FireProjectile() {
  GameObject* w = weapon.get();
  GameObject* muzzle = spawnProjectilePosition.get();
  if (!w || !muzzle) return;
  const engine::Vector3 at = muzzle->transform().position();
  const engine::Quaternion turn = w->transform().localRotation();
  if (GameObject* shell = engine::SceneManager::InstantiateTemplate(projectile, at, turn)) {
    if (auto* body = shell->GetComponent<engine::Rigidbody>())
      body->AddRelativeForce(engine::Vector3(0, 0, projectileVelocity));
    engine::Destroy(shell, projectileLife);
  }
  if (!smokeParticles.empty()) engine::SceneManager::InstantiateTemplate(smokeParticles, at, turn);
  // The sound comes from this component's own object, not from the weapon, and plays even if no
  // shell was made.
  if (auto* source = GetComponent<engine::AudioSource>(); source && shotSound) source->PlayOneShot(shotSound);
}

}  // namespace game

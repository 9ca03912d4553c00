/*
 * Works the cannon through calls from its buttons. The four turning methods note in GameManager
 * whether the barrel was sent up and hand over to Turn, which starts a tween that stop can pause.
 * Firing throws a shell and takes one from the shot count shared through GameManager. The zoom
 * methods only set flags, which Update follows frame by frame.
 */
#include "game/combat/ShootFromMouse.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Animation.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneManager.h"
#include "engine/tween/Tween.h"
#include "game/state/GameManager.h"

namespace game {

using engine::GameObject;

namespace {
// Degrees about the barrel's local x axis, where a negative angle raises it.
constexpr float kRaisedAngle = -17;
constexpr float kLevelAngle = 0;
// Several turns, so a held button keeps the barrel turning until it is let go.
constexpr float kTurnTarget = 1080;
constexpr float kTiltSpeed = 10;
constexpr float kTurnSpeed = 20;
constexpr float kZoomedIn = 40;
constexpr float kZoomedOut = 60;
constexpr float kZoomRate = 2;
}  // namespace

void ShootFromMouse::Start() {
  up1 = down1 = left1 = righ1 = false;
}

void ShootFromMouse::Update() {
  // Until a zoom button has been used neither flag is set, and the camera keeps its own field of
  // view.
  float target = 0;
  if (camin)
    target = kZoomedIn;
  else if (camout)
    target = kZoomedOut;
  else
    return;
  // Each frame covers a share of the gap that is left: from 60 towards 40 with a frame of 0.02 s
  // the share is 0.04, so the first step is 0.8, to 59.2, and later steps shrink.
  if (engine::Camera* camera = engine::Camera::main())
    camera->fieldOfView =
        engine::Mathf::Lerp(camera->fieldOfView, target, kZoomRate * engine::Time::deltaTime);
}

void ShootFromMouse::Turn(bool aboutX, float angle, float speed) {
  GameObject* barrel = weapon.get();
  if (!barrel) return;
  // The stop button leaves the barrel's tween paused, so it is woken before the next turn is asked
  // for.
  engine::Tween::Resume(barrel);
  engine::TweenArgs args;
  if (aboutX)
    args.x(angle);
  else
    args.y(angle);
  engine::Tween::RotateTo(barrel, args.speed(speed).ease(engine::Ease::Linear).local());
}

void ShootFromMouse::up() {
  GameManager::Instance().up = true;
  Turn(true, kRaisedAngle, kTiltSpeed);
}

void ShootFromMouse::down() {
  GameManager::Instance().up = false;
  Turn(true, kLevelAngle, kTiltSpeed);
}

void ShootFromMouse::right() {
  GameManager::Instance().up = false;
  Turn(false, kTurnTarget, kTurnSpeed);
}

void ShootFromMouse::left() {
  GameManager::Instance().up = false;
  Turn(false, -kTurnTarget, kTurnSpeed);
}

void ShootFromMouse::stop() {
  // Pausing holds the barrel at the angle it has reached.
  if (GameObject* barrel = weapon.get()) engine::Tween::Pause(barrel);
}

void ShootFromMouse::shoot() {
  GameManager& g = GameManager::Instance();
  g.shootcheck = true;
  // Must come before the count drops: FireProjectile takes a count of 1 to mean that this shell is
  // the last.
  FireProjectile();
  g.shoot -= 1;
}

void ShootFromMouse::shootcount() {
  GameManager& g = GameManager::Instance();
  if (g.shoot == 1 && !ok) return;
  g.shoot -= 1;
  g.shoot -= 1;
  g.shootcheck = false;
}

void ShootFromMouse::camerzoomin() {
  // Setting one flag clears the other, so the latest button wins. Update tests camin first and
  // would ignore a zoom out if camin stayed set.
  camin = true;
  camout = false;
}

void ShootFromMouse::camerzoomout() {
  camin = false;
  camout = true;
}

void ShootFromMouse::FireProjectile() {
  GameObject* barrel = weapon.get();
  GameObject* muzzle = spawnProjectilePosition.get();
  if (barrel && muzzle) {
    const engine::Vector3 at = muzzle->transform().position();
    const engine::Quaternion turn = barrel->transform().localRotation();
    // If no shell can be made, only the shell is skipped; flash, smoke, fire and sound still
    // follow.
    if (GameObject* shell = engine::SceneManager::InstantiateTemplate(projectile, at, turn)) {
      if (auto* body = shell->GetComponent<engine::Rigidbody>())
        body->AddRelativeForce(engine::Vector3(0, 0, projectileVelocity));
      engine::Destroy(shell, projectileLife);
    }
    if (GameObject* light = weaponLight.get())
      if (auto* flash = light->GetComponent<engine::Animation>()) flash->Play();
    if (!smokeParticles.empty()) engine::SceneManager::InstantiateTemplate(smokeParticles, at, turn);
    if (!fireparticeld.empty()) engine::SceneManager::InstantiateTemplate(fireparticeld, at, turn);
    if (auto* sound = barrel->GetComponent<engine::AudioSource>()) sound->Play();
  }
  // Stands outside the test above, so the last shot is marked even when the barrel or the muzzle
  // is not set.
  if (GameManager::Instance().shoot == 1) ok = true;
}

}  // namespace game

/*
 * Turns trigger requests into timed ray shots. Fire only stores the aim and raises isFiring;
 * LateUpdate then advances the reload, decides whether a round may leave and clears the flag.
 * RayTest settles where the round goes: it records the hit, tells the struck object and fits the
 * tracer, flash and impact effect to it. Enabling the gun loads a full clip and resets its timers.
 */
#include "game/combat/GunController.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/SceneManager.h"
#include "game/combat/GunParticles.h"
#include "game/combat/ShotLight.h"

namespace game {

using engine::GameObject;
using engine::Quaternion;
using engine::Vector3;

namespace {
// The tracer stops this far short of what it hits.
constexpr float kTracerShort = 10;
constexpr float kImpactLife = 1;
constexpr float kReloadVolume = 1.5f;
}  // namespace

void GunController::Start() {
  gunAudioSource = GetComponent<engine::AudioSource>();
}

void GunController::Emitters(bool on) {
  if (GunParticles* e = shootingEmitter.get()) e->ChangeState(on);
  if (GunParticles* e = capsuleEmitter.get()) e->ChangeState(on);
  if (ShotLight* light = shotLight.get()) light->SetEnabled(on);
}

void GunController::OnEnable() {
  freeToShoot = true;
  reloading = false;
  reloadTimer = 0;
  cBurst = burstRate;
  currentRounds = clipSize;
  // A rate of 10 gives 0.1 s between shots; a rate of zero or below gives no delay instead of a
  // division by zero.
  shootDelay = fireRate > 0 ? 1 / fireRate : 0;
  // The loaded clip leaves the stock, at every enabling.
  totalClips -= 1;
  Emitters(false);
  // Impact effects are gathered under one object found by name, made here when the scene has none.
  hitContainer = GameObject::Find("ParticleGarbage");
  if (!hitContainer) hitContainer = engine::CreateGameObject("ParticleGarbage");
}

void GunController::OnDisable() {
  Emitters(false);
}

void GunController::Fire(const Vector3& aTargetLocation) {
  isFiring = true;
  if (cBurst <= 0) cBurst = burstRate;
  const Vector3 from = muzzleTip ? muzzleTip->transform().position() : transform().position();
  // Measured from the muzzle, not from the camera, so the round heads for the aim point wherever
  // the pointer's ray began.
  aimDirection = (aTargetLocation - from).normalized();
}

void GunController::Reload() {
  if (totalClips <= 0 || currentRounds >= clipSize) return;
  if (engine::AudioSource* source = gunAudioSource.get(); source && reloadSound)
    source->PlayOneShot(reloadSound, kReloadVolume);
  // The stock is only tested here; the clip itself is taken in LateUpdate when the timer runs out.
  reloading = true;
  reloadTimer = reloadTime;
}

void GunController::LateUpdate() {
  if (reloading) {
    reloadTimer -= engine::Time::deltaTime;
    // A reload that ends here lets the code below fire from the new clip in the same frame.
    if (reloadTimer <= 0) {
      reloading = false;
      if (!unlimited) totalClips -= 1;
      currentRounds = clipSize;
    }
  }

  if (!isFiring || reloading) {
    Emitters(false);
  } else if (currentRounds >= 1) {
    const float now = static_cast<float>(engine::Time::time);
    if (now > lastShootTime && freeToShoot && cBurst >= 1) {
      // Holds the earliest time for the next shot, not the time of this one: a shot at 2.0 s with
      // a delay of 0.1 s blocks others until 2.1 s has passed.
      lastShootTime = now + shootDelay;
      if (fireMode == FireMode::BURST) cBurst -= 1;
      if (fireMode == FireMode::SEMI_AUTO) freeToShoot = false;
      if (engine::AudioSource* source = gunAudioSource.get(); source && shotSound)
        source->PlayOneShot(shotSound, 1);
      Emitters(true);
      RayTest();
      currentRounds -= 1;
      // The last round starts the reload at once, whatever autoReload says.
      if (currentRounds <= 0) Reload();
    }
  } else if (autoReload && freeToShoot) {
    // The clip is still empty here if the last round found no stock to reload from. Each frame of
    // held trigger tries again, so clips added later are picked up.
    Emitters(false);
    Reload();
  }
  // Letting go of the trigger needs no call: without a new Fire the next frame counts as released.
  isFiring = false;
}

void GunController::RayTest() {
  const Vector3 from = muzzleTip ? muzzleTip->transform().position() : transform().position();
  GameObject* flash = shootingEmitter ? &shootingEmitter->gameObject() : nullptr;
  engine::ParticleSystem* tracer = traceFire.get();
  engine::RaycastHit hit;
  if (engine::Physics::Raycast(from, aimDirection, fireRange, hitLayers, hit)) {
    // Stored before the message is sent, because the receiver reads it during delivery.
    lastHit = Damage{shooter, hit, baseDamage};
    if (hit.collider)
      engine::SendMessage(&hit.collider->gameObject(), "Hit", engine::Ref<GameObject>(&gameObject()));
    // Lifetime is the distance left over the speed: a hit at 60 with speed 100 gives (60 - 10) /
    // 100 = 0.5 s, and a hit nearer than 10 gives 0.
    if (tracer && tracer->startSpeed > 0)
      tracer->startLifetime = std::max(0.0f, (hit.distance - kTracerShort) / tracer->startSpeed);
    if (flash)
      flash->transform().SetRotation(
          Quaternion::FromToRotation(Vector3::forward(), hit.point - flash->transform().position()));
    if (!hitParticle.empty())
      if (GameObject* impact = engine::SceneManager::InstantiateTemplate(
              hitParticle, hit.point, Quaternion::FromToRotation(Vector3::forward(), hit.normal))) {
        if (GameObject* container = hitContainer.get())
          impact->transform().SetParent(&container->transform(), true);
        engine::Destroy(impact, kImpactLife);
      }
    return;
  }
  // An earlier near hit may have left a very short lifetime, so a miss sets it back to one second.
  if (tracer) tracer->startLifetime = 1;
  if (flash) {
    const Vector3 at = flash->transform().position();
    const Vector3 end = at + aimDirection * fireRange;
    flash->transform().SetRotation(Quaternion::FromToRotation(Vector3::forward(), end - at));
  }
}

}  // namespace game

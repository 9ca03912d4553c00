/*
 * Counts a timer down after each frame's updates and flips the light when it runs out. Enabling
 * and disabling share Reset, which refills the timer and puts the light out.
 */
#include "game/combat/ShotLight.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Light.h"

namespace game {

void ShotLight::Awake() {
  shotLight_ = GetComponent<engine::Light>();
}

void ShotLight::Reset() {
  engine::Light* light = shotLight_.get();
  if (!light) {
    engine::Destroy(this);
    return;
  }
  timer = time;
  light->SetEnabled(false);
}

void ShotLight::OnEnable() {
  Reset();
}

void ShotLight::OnDisable() {
  Reset();
}

void ShotLight::LateUpdate() {
  engine::Light* light = shotLight_.get();
  if (!light) return;
  if (timer > 0) timer -= engine::Time::deltaTime;
  // One flip per frame at most: with 0.02 s between changes and frames of 0.05 s, the light
  // changes every frame.
  if (timer <= 0) {
    timer = time;
    light->SetEnabled(!light->enabled());
  }
}

}  // namespace game

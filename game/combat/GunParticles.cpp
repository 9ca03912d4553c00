/*
 * Compares the wanted state with the playing one first, because the gun repeats its request frame
 * after frame and must not restart a running effect.
 */
#include "game/combat/GunParticles.h"

#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"

namespace game {

void GunParticles::Awake() {
  _system = GetComponent<engine::ParticleSystem>();
}

void GunParticles::ChangeState(bool aNewState) {
  engine::ParticleSystem* system = _system.get();
  if (!system) return;
  if (aNewState && !system->isPlaying())
    system->Play();
  else if (!aNewState && system->isPlaying())
    system->Stop();
}

}  // namespace game

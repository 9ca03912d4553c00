#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class ParticleSystem;
}

namespace game {

/// Switches the particle system of its object on and off for the gun (muzzle flash, casings).
class GunParticles : public engine::Behaviour {
 public:
  /// Finds the particle system; before this runs the emitter switches nothing.
  void Awake() override;
  /// True starts a stopped system, false stops a playing one; otherwise nothing changes.
  void ChangeState(bool aNewState);

 private:
  engine::Ref<engine::ParticleSystem> _system;
};

}  // namespace game

#pragma once
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace engine {
class AudioClip;
}

namespace game {

/// A weapon aimed with the pointer: it turns to face the point under the pointer, fires a shell when the
/// primary button goes down and zooms the main camera in while the secondary button is held.
class ShootFromMouse1 : public engine::Behaviour {
 public:
  engine::Vector3 mousePosition;  ///< the world point aimed at
  engine::Vector3 camOriginalRotation;
  std::string projectile;
  engine::Ref<engine::GameObject> weapon;
  engine::Ref<engine::GameObject> spawnProjectilePosition;
  float projectileVelocity = 0;
  float projectileLife = 5;
  std::string smokeParticles;
  std::shared_ptr<engine::AudioClip> shotSound;
  bool lockControls = false;  ///< aiming and firing off: the weapon settles back to rest
  /// How far along the pointer's ray the aim point lies when the ray meets nothing.
  float aimDistance = 200;

  void Start() override;
  void Update() override;

 private:
  void AimPoint();
  void FireProjectile();
};

}  // namespace game

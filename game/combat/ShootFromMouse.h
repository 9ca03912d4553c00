#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace game {

/// The ship's cannon worked from the on-screen buttons: the barrel turns up, down, left and right while a
/// button is held, each shot throws a shell (a physics body from a template) from the muzzle and spends one
/// of the level's shots, and the camera zooms in and out.
class ShootFromMouse : public engine::Behaviour {
 public:
  engine::Vector3 camposition;
  engine::Vector3 camOriginalRotation;
  std::string projectile;                  ///< template of the shell
  engine::Ref<engine::GameObject> weapon;  ///< the barrel; its audio source has the shot sound
  engine::Ref<engine::GameObject> spawnProjectilePosition;  ///< the muzzle point
  float projectileVelocity = 0;  ///< force given to each shell, once, along its forward axis
  float projectileLife = 5;      ///< seconds before a shell is removed
  bool lockControls = false;
  engine::Ref<engine::GameObject> toop;
  engine::Ref<engine::GameObject> cam;
  engine::Ref<engine::GameObject> weaponLight;  ///< its animation is the muzzle flash
  std::string smokeParticles;
  std::string fireparticeld;
  bool up1 = false, down1 = false, left1 = false, righ1 = false;
  bool camin = false;
  bool camout = false;
  bool ok = false;  ///< the last shot of the budget has been fired

  void Start() override;
  /// Moves the main camera's field of view towards the zoom asked for.
  void Update() override;

  // Bound to the cannon's buttons (press to turn, release to stop).
  void up();
  void down();
  void right();
  void left();
  void stop();
  void shoot();
  void shootcount();
  void camerzoomin();
  void camerzoomout();

 private:
  void Turn(bool aboutX, float angle, float speed);
  void FireProjectile();
};

}  // namespace game

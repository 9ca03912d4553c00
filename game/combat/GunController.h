#pragma once
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/Behaviour.h"
#include "engine/core/FieldCodec.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"

namespace engine {
class AudioClip;
class AudioSource;
class ParticleSystem;
}  // namespace engine

namespace game {

class GunParticles;
class ShotLight;

enum class FireMode { SEMI_AUTO = 0, FULL_AUTO = 1, BURST = 2 };

/// What one hit carries: who fired, where the ray struck, how much damage.
struct Damage {
  engine::Ref<engine::GameObject> damageFrom;
  engine::RaycastHit hit;
  float damage = 0;
};

/// A hit-scan gun: rounds from the muzzle along the aim, limited by the fire rate, the fire mode, the clip
/// and the clips in stock, a timed reload, a ray against chosen layers that tells the struck object "Hit",
/// and the look of it (muzzle flash, casings, tracer, flickering light, impact effect).
class GunController : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> shooter;
  std::string gunName;
  engine::Ref<engine::GameObject> muzzleTip;
  float fireRate = 10;  ///< shots per second
  FireMode fireMode = FireMode::FULL_AUTO;
  int burstRate = 3;
  float fireRange = 100;
  float baseDamage = 2;
  int clipSize = 30;
  int totalClips = 5;
  float reloadTime = 2;
  bool autoReload = true;
  int currentRounds = 0;
  float shotVolume = 0.4f;
  std::shared_ptr<engine::AudioClip> shotSound, reloadSound, outOfAmmoSound;
  int hitLayers = engine::Physics::kDefaultRaycastLayers;
  std::string hitParticle;  ///< template of the impact effect
  engine::Ref<engine::GameObject> hitContainer;
  engine::Ref<GunParticles> shootingEmitter;
  engine::Ref<GunParticles> capsuleEmitter;
  engine::Ref<engine::ParticleSystem> traceFire;
  engine::Ref<ShotLight> shotLight;
  engine::Vector3 aimDirection = engine::Vector3::forward();
  float reloadTimer = 0;
  bool freeToShoot = true;
  bool reloading = false;
  float lastShootTime = 0;
  float shootDelay = 0.1f;
  int cBurst = 0;
  bool unlimited = true;
  bool isFiring = false;
  engine::Ref<engine::AudioSource> gunAudioSource;  ///< the object's own, found when it starts
  /// The last hit. The struck object is told "Hit" with the gun's object as the argument and reads the
  /// record here, while the message is delivered.
  Damage lastHit;

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  /// The reload and the shot of the frame. After the frame's updates, so that a trigger pulled in any
  /// behaviour's update fires in the same frame.
  void LateUpdate() override;

  /// Pulls the trigger for this frame towards a world point; call it every frame the trigger is held.
  void Fire(const engine::Vector3& aTargetLocation);
  /// Starts a reload when a clip is in stock and the loaded one is not full.
  void Reload();
  bool Reloading() const { return reloading; }

 private:
  void Emitters(bool on);
  void RayTest();
};

}  // namespace game

template <>
struct engine::EnumNames<game::FireMode> {
  static constexpr std::array<std::pair<std::string_view, game::FireMode>, 3> values{{
      {"SEMI_AUTO", game::FireMode::SEMI_AUTO},
      {"FULL_AUTO", game::FireMode::FULL_AUTO},
      {"BURST", game::FireMode::BURST},
  }};
};

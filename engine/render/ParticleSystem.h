#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/ResetOnCopy.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace engine {

/// Emits and moves particles on the CPU in game time (the animation step of the frame), from its object's
/// position into a cone around its forward. Randomness comes from `randomSeed`, restarted at every Play from
/// a stop, so a run is the same every time. Particles live in world space: moving the emitter leaves them.
class ParticleSystem : public Behaviour {
 public:
  struct Particle {
    Vector3 position;
    Vector3 velocity;
    float size;
    Color color;
    float age;
    float lifetime;
  };

  ParticleSystem() = default;
  /// Copies the settings; the copy starts with no particles and plays on its own OnEnable.
  ParticleSystem(const ParticleSystem&) = default;
  ~ParticleSystem() override;

  void OnEnable() override;
  void OnDisable() override;

  bool playOnAwake = true;
  bool loop = true;
  float duration = 5;  ///< seconds of emission per cycle
  float startLifetime = 5;
  float startSpeed = 5;
  float startSize = 1;
  Color startColor = Color::white();
  /// The most a scene may ask for: a system over these would stall a frame or fill the memory.
  static constexpr int kMaxParticlesLimit = 100000;
  static constexpr float kMaxRateOverTime = 100000;

  float rateOverTime = 10;  ///< particles per second while emitting (0 to kMaxRateOverTime)
  int maxParticles = 1000;  ///< 0 to kMaxParticlesLimit
  float shapeAngle = 25;    ///< half-angle of the emission cone, degrees; 0 emits straight along forward
  float gravityModifier = 0;
  bool useUnscaledTime = false;
  int randomSeed = 1;  ///< 0 picks a fixed default seed

  /// Starts emitting; resumes when paused; from a stop it starts a fresh cycle (time 0, the seed again).
  void Play();
  /// Stops emitting; the particles already out live on, unless `clear`.
  void Stop(bool clear = false);
  /// Freezes emission and the particles until Play.
  void Pause();
  /// Removes every particle.
  void Clear();
  /// Emits `count` particles now (up to maxParticles), whether playing or not.
  void Emit(int count);

  bool isPlaying() const { return live_.playing && !live_.paused; }
  bool isPaused() const { return live_.paused; }
  bool isEmitting() const { return live_.playing && !live_.paused && live_.emitting; }
  /// Playing, or with particles still alive.
  bool IsAlive() const { return live_.playing || !live_.particles.empty(); }
  int particleCount() const { return static_cast<int>(live_.particles.size()); }
  /// Seconds into the current cycle.
  float time() const { return static_cast<float>(live_.time); }
  const std::vector<Particle>& particles() const { return live_.particles; }

  /// Advances by `dt` seconds: ages and moves particles, removes dead ones, emits new ones. Called by the
  /// animation subsystem for enabled systems on active objects.
  void Simulate(float dt);

 private:
  float Random01();
  void EmitOne();
  // Run-time state: a copy starts it afresh.
  struct Live {
    std::vector<Particle> particles;
    double time = 0;
    double emitted = 0;  // particles emitted this cycle by the rate, as a count of rate x time
    bool playing = false;
    bool paused = false;
    bool emitting = false;
    int place = -1;  // where it stands in its live list, -1 while out
    uint32_t rng = 1;
  };
  ResetOnCopy<Live> live_;
};

}  // namespace engine

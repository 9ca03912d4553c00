#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/render/RenderWorld.h"

namespace engine {

namespace {
constexpr float kGravity = 9.81f;
// Counting emissions as rate x time in floating point can land a hair below a whole number at exact
// multiples; this margin makes 60 frames of 1/60 s at 10 per second give 10 particles, not 9.
constexpr double kCountMargin = 1e-6;
constexpr int kReserveAtPlay = 1024;
}  // namespace

ParticleSystem::~ParticleSystem() {
  RenderWorld::particleSystems().Remove(this, live_.place);
}

void ParticleSystem::OnEnable() {
  if (live_.place < 0) RenderWorld::particleSystems().Add(this, live_.place);
  if (playOnAwake && !live_.playing) Play();
}

void ParticleSystem::OnDisable() {
  RenderWorld::particleSystems().Remove(this, live_.place);
}

void ParticleSystem::Play() {
  if (live_.playing && live_.paused) {
    live_.paused = false;
    return;
  }
  if (live_.playing) return;
  live_.playing = true;
  live_.paused = false;
  live_.emitting = true;
  live_.time = 0;
  live_.emitted = 0;
  live_.rng = randomSeed ? static_cast<uint32_t>(randomSeed) : 0x9e3779b9u;
  // Room for a typical burst; a bigger system grows as it fills.
  live_.particles.reserve(static_cast<size_t>(std::clamp(maxParticles, 0, kReserveAtPlay)));
}

void ParticleSystem::Stop(bool clear) {
  live_.playing = false;
  live_.paused = false;
  live_.emitting = false;
  if (clear) Clear();
}

void ParticleSystem::Pause() {
  if (live_.playing) live_.paused = true;
}

void ParticleSystem::Clear() {
  live_.particles.clear();
}

float ParticleSystem::Random01() {
  // xorshift32: tiny, and the same sequence on every platform (the standard distributions are not).
  live_.rng ^= live_.rng << 13;
  live_.rng ^= live_.rng >> 17;
  live_.rng ^= live_.rng << 5;
  return static_cast<float>(live_.rng >> 8) / static_cast<float>(1u << 24);
}

void ParticleSystem::EmitOne() {
  if (static_cast<int>(live_.particles.size()) >= maxParticles) return;
  const Transform& t = transform();
  // A direction inside the cone, uniform over its cap.
  const float cosMax = std::cos(std::clamp(shapeAngle, 0.0f, 180.0f) * Mathf::Deg2Rad);
  const float cosA = 1.0f - Random01() * (1.0f - cosMax);
  const float sinA = std::sqrt(std::max(0.0f, 1.0f - cosA * cosA));
  const float phi = Random01() * 2.0f * Mathf::PI;
  const Vector3 local(sinA * std::cos(phi), sinA * std::sin(phi), cosA);
  const Vector3 dir = t.rotation() * local;
  live_.particles.push_back(
      Particle{t.position(), dir * startSpeed, startSize, startColor, 0, startLifetime});
}

void ParticleSystem::Emit(int count) {
  count = std::min(count, maxParticles - static_cast<int>(live_.particles.size()));
  for (int i = 0; i < count; ++i) EmitOne();
}

void ParticleSystem::Simulate(float dt) {
  if (live_.paused || dt <= 0) return;
  const Vector3 gravity(0, -kGravity * gravityModifier, 0);
  for (size_t i = 0; i < live_.particles.size();) {
    Particle& p = live_.particles[i];
    p.age += dt;
    if (p.age >= p.lifetime) {
      p = live_.particles.back();
      live_.particles.pop_back();
      continue;
    }
    p.velocity += gravity * dt;
    p.position += p.velocity * dt;
    ++i;
  }
  if (!live_.playing) return;
  if (!live_.emitting) {
    // A finished cycle of a system that does not loop plays on until its last particle is gone.
    if (live_.particles.empty()) live_.playing = false;
    return;
  }
  double step = dt;
  const double cycle = std::max(duration, 1e-4f);
  while (step > 0) {
    const double part = std::min(step, std::max(cycle - live_.time, 0.0));
    live_.time += part;
    step -= part;
    const double due = std::floor(live_.time * rateOverTime + kCountMargin);
    if (due > live_.emitted) {
      // Only as many as there is room for: what is due beyond that is dropped, however high the rate.
      const double room =
          std::max(0.0, static_cast<double>(maxParticles) - static_cast<double>(live_.particles.size()));
      const auto count = static_cast<int64_t>(std::min(due - live_.emitted, room));
      for (int64_t i = 0; i < count; ++i) EmitOne();
      live_.emitted = due;
    }
    if (live_.time + 1e-9 < cycle) break;
    if (!loop) {
      live_.emitting = false;
      return;
    }
    live_.time = 0;
    live_.emitted = 0;
  }
}

}  // namespace engine

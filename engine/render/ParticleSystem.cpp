#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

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
}  // namespace

ParticleSystem::ParticleSystem(const ParticleSystem& other)
    : Behaviour(other),
      playOnAwake(other.playOnAwake),
      loop(other.loop),
      duration(other.duration),
      startLifetime(other.startLifetime),
      startSpeed(other.startSpeed),
      startSize(other.startSize),
      startColor(other.startColor),
      rateOverTime(other.rateOverTime),
      maxParticles(other.maxParticles),
      shapeAngle(other.shapeAngle),
      gravityModifier(other.gravityModifier),
      useUnscaledTime(other.useUnscaledTime),
      randomSeed(other.randomSeed) {}

ParticleSystem::~ParticleSystem() {
  if (listed_) RenderWorld::particleSystems().Remove(this);
}

void ParticleSystem::OnEnable() {
  if (!listed_) RenderWorld::particleSystems().Add(this);
  listed_ = true;
  if (playOnAwake && !playing_) Play();
}

void ParticleSystem::OnDisable() {
  if (listed_) RenderWorld::particleSystems().Remove(this);
  listed_ = false;
}

void ParticleSystem::Play() {
  if (playing_ && paused_) {
    paused_ = false;
    return;
  }
  if (playing_) return;
  playing_ = true;
  paused_ = false;
  emitting_ = true;
  time_ = 0;
  emitted_ = 0;
  rng_ = randomSeed ? static_cast<uint32_t>(randomSeed) : 0x9e3779b9u;
  particles_.reserve(static_cast<size_t>(std::max(maxParticles, 0)));
}

void ParticleSystem::Stop(bool clear) {
  playing_ = false;
  paused_ = false;
  emitting_ = false;
  if (clear) Clear();
}

void ParticleSystem::Pause() {
  if (playing_) paused_ = true;
}

void ParticleSystem::Clear() {
  particles_.clear();
}

float ParticleSystem::Random01() {
  // xorshift32: tiny, and the same sequence on every platform (the standard distributions are not).
  rng_ ^= rng_ << 13;
  rng_ ^= rng_ >> 17;
  rng_ ^= rng_ << 5;
  return static_cast<float>(rng_ >> 8) / static_cast<float>(1u << 24);
}

void ParticleSystem::EmitOne() {
  if (static_cast<int>(particles_.size()) >= maxParticles) return;
  const Transform& t = transform();
  // A direction inside the cone, uniform over its cap.
  const float cosMax = std::cos(std::clamp(shapeAngle, 0.0f, 180.0f) * Mathf::Deg2Rad);
  const float cosA = 1.0f - Random01() * (1.0f - cosMax);
  const float sinA = std::sqrt(std::max(0.0f, 1.0f - cosA * cosA));
  const float phi = Random01() * 2.0f * Mathf::PI;
  const Vector3 local(sinA * std::cos(phi), sinA * std::sin(phi), cosA);
  const Vector3 dir = t.rotation() * local;
  particles_.push_back(Particle{t.position(), dir * startSpeed, startSize, startColor, 0, startLifetime});
}

void ParticleSystem::Emit(int count) {
  for (int i = 0; i < count; ++i) EmitOne();
}

void ParticleSystem::Simulate(float dt) {
  if (paused_ || dt <= 0) return;
  const Vector3 gravity(0, -kGravity * gravityModifier, 0);
  for (size_t i = 0; i < particles_.size();) {
    Particle& p = particles_[i];
    p.age += dt;
    if (p.age >= p.lifetime) {
      p = particles_.back();
      particles_.pop_back();
      continue;
    }
    p.velocity += gravity * dt;
    p.position += p.velocity * dt;
    ++i;
  }
  if (!playing_) return;
  if (!emitting_) {
    // A finished cycle of a system that does not loop plays on until its last particle is gone.
    if (particles_.empty()) playing_ = false;
    return;
  }
  double step = dt;
  const double cycle = std::max(duration, 1e-4f);
  while (step > 0) {
    const double part = std::min(step, std::max(cycle - time_, 0.0));
    time_ += part;
    step -= part;
    const double due = std::floor(time_ * rateOverTime + kCountMargin);
    for (; emitted_ < due; emitted_ += 1) EmitOne();
    if (time_ + 1e-9 < cycle) break;
    if (!loop) {
      emitting_ = false;
      return;
    }
    time_ = 0;
    emitted_ = 0;
  }
}

}  // namespace engine

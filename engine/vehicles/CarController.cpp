/*
 * Drives a car or boat: each fixed step picks one input source, converts the settings to
 * ArcadeDrive's units and runs its step on the body. An input override wins over the pedals, and
 * without either the inputs are zero. The chosen inputs and the strength of the last crash stay in
 * shared state, from which the per-frame update sets the brake and crash volumes, while the engine
 * sound follows the body's speed.
 */
#include "engine/vehicles/CarController.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/vehicles/Pedal.h"

namespace engine {

namespace {

constexpr float kKmhPerMs = 3.6f;
// The order is shared: these values index the pedal, found and held arrays, and PedalName maps the
// same slots to names.
enum PedalSlot { kGas, kBrake, kLeft, kRight };

// The pedals are found whether they are on screen or not: a craft that starts while the controls are hidden
// (behind the first play's tutorial) still drives once they are shown.
Pedal* FindPedal(const std::string& name) {
  GameObject* obj = Engine::Current().FindIncludingInactive(name);
  return obj ? obj->GetComponent<Pedal>() : nullptr;
}

}  // namespace

Rigidbody* CarController::Body() {
  if (!live_.body) live_.body = GetComponent<Rigidbody>();
  return live_.body.get();
}

void CarController::Start() {
  Body();
  RefreshPedals();
}

const std::string& CarController::PedalName(size_t slot) const {
  switch (slot) {
    case kGas:
      return gasPedal;
    case kBrake:
      return brakePedal;
    case kLeft:
      return leftPedal;
    default:
      return rightPedal;
  }
}

void CarController::RefreshPedals() {
  for (size_t i = 0; i < live_.pedals.size(); ++i) {
    live_.pedals[i] = FindPedal(PedalName(i));
    // Remembers a hit, which is what lets ReadPedals search again if this pedal later disappears.
    live_.pedalFound[i] = static_cast<bool>(live_.pedals[i]);
  }
}

void CarController::ReadPedals(ArcadeDrive::Input& in) {
  std::array<bool, 4> held{};
  for (size_t i = 0; i < live_.pedals.size(); ++i) {
    Pedal* p = live_.pedals[i].get();
    // A pedal that was there and is gone (its scene part was rebuilt) is looked up once more; one that never
    // was is not searched for every step.
    if (!p && live_.pedalFound[i]) {
      live_.pedals[i] = FindPedal(PedalName(i));
      // A failed retry clears the flag, so the search is not repeated until RefreshPedals finds
      // the pedal.
      live_.pedalFound[i] = static_cast<bool>(live_.pedals[i]);
      p = live_.pedals[i].get();
    }
    held[i] = p && p->pressed;
  }
  in.throttle = held[kGas] ? 1.0f : 0.0f;
  in.brake = held[kBrake] ? 1.0f : 0.0f;
  // Left and right held together cancel to 0.
  in.steer = (held[kRight] ? 1.0f : 0.0f) - (held[kLeft] ? 1.0f : 0.0f);
}

void CarController::SetInputOverride(float throttleInput, float steerInput, float brakeInput) {
  live_.overridden = true;
  live_.overrideInput.throttle = Mathf::Clamp01(throttleInput);
  live_.overrideInput.steer = Mathf::Clamp(steerInput, -1.0f, 1.0f);
  live_.overrideInput.brake = Mathf::Clamp01(brakeInput);
}

void CarController::ClearInputOverride() {
  live_.overridden = false;
}

float CarController::signedSpeed() const {
  // Body() is not const, so an uncached body is looked up here without being stored.
  const Rigidbody* rb = live_.body.get();
  if (!rb) rb = GetComponent<Rigidbody>();
  if (!rb) return 0;
  return Vector3::Dot(rb->velocity(), ArcadeDrive::Heading(transform().forward())) * kKmhPerMs;
}

float CarController::speed() const {
  return std::fabs(signedSpeed());
}

void CarController::SetSpeed(float kmh) {
  Rigidbody* rb = Body();
  if (!rb || rb->isKinematic()) return;
  const Vector3 v = rb->velocity();
  // 36 km/h becomes 10 m/s along the flattened heading; keeping v.y lets a fall or jump carry on.
  rb->SetVelocity(ArcadeDrive::Heading(transform().forward()) * (kmh / kKmhPerMs) + Vector3{0, v.y, 0});
}

void CarController::FixedUpdate() {
  Rigidbody* rb = Body();
  if (!rb) return;
  // A reference, so the inputs stay in live_ for the accessors and the brake sound after this
  // step.
  ArcadeDrive::Input& in = live_.input;
  if (live_.overridden) {
    in = live_.overrideInput;
  } else if (usePedals) {
    ReadPedals(in);
  } else {
    in = {};
  }
  // Set after the source is chosen, since copying the override or zeroing the input would reset
  // it; the gear therefore applies to overrides too.
  in.reverse = reverseGear;

  const bool boat = kind == CraftKind::Boat;
  const float top = std::max(0.0f, maxspeed);
  ArcadeDrive::Settings s;
  s.topSpeed = top / kKmhPerMs;
  // Reverse never outruns the forward cap: 15 with a maxspeed of 10 gives 10 km/h.
  s.reverseTopSpeed = Mathf::Clamp(maxReverseSpeed, 0.0f, top) / kKmhPerMs;
  s.acceleration = acceleration;
  s.brakeDeceleration = brakeForce;
  s.coastDeceleration = coastDeceleration;
  s.yawRate = steerRate;
  s.fullSteerSpeed = fullSteerSpeed / kKmhPerMs;
  s.slowSteerShare = boat ? slowSteerShare : 0.0f;
  s.grip = grip;
  s.floats = boat;
  if (!boat) {
    s.wheels = wheels.data();
    s.wheelCount = wheels.size();
    s.rideHeight = rideHeight;
    s.suspensionTravel = suspensionTravel;
    s.suspensionFrequency = suspensionFrequency;
    s.suspensionDamping = suspensionDamping;
    s.groundLayers = groundLayers;
  } else {
    s.uprightStrength = uprightStrength;
    s.tiltDamping = tiltDamping;
    s.heaveDamping = heaveDamping;
  }
  live_.drive.Step(*rb, s, in, Time::fixedDeltaTime);
}

void CarController::OnCollisionEnter(const Collision& collision) {
  const float impact = collision.relativeVelocity.magnitude();
  // With crashSpeed 8, contacts under 0.8 m/s are ignored and leave the previous strength, while 4
  // m/s gives 0.5. A crashSpeed of zero or less turns crashes off, which also keeps the division
  // below from a zero divisor.
  if (crashSpeed <= 0 || impact < crashSpeed * 0.1f) return;
  live_.crashStrength = Mathf::Clamp01(impact / crashSpeed);
  if (AudioSource* s = crashSound.get()) {
    s->volume = maxCrashSoundVolume * live_.crashStrength;
    if (s->isActiveAndEnabled()) s->Play();
  }
}

void CarController::Update() {
  const float top = std::max(0.0f, maxspeed);
  const float kmh = speed();
  const float ratio = top > 0 ? Mathf::Clamp01(kmh / top) : 0.0f;
  if (AudioSource* s = engineSound.get()) {
    s->volume = Mathf::Lerp(minEngineSoundVolume, maxEngineSoundVolume, ratio);
    s->pitch = Mathf::Lerp(minEngineSoundPitch, maxEngineSoundPitch, ratio);
  }
  if (AudioSource* s = brakeSound.get()) {
    // Above 1 km/h only, so a brake held at a standstill is silent.
    const bool braking = live_.input.brake > 0 && kmh > 1;
    s->volume = braking ? maxBrakeSoundVolume * ratio : 0.0f;
  }
  // Reapplied each frame, so a change to maxCrashSoundVolume reaches a crash still playing.
  if (AudioSource* s = crashSound.get()) s->volume = maxCrashSoundVolume * live_.crashStrength;
}

}  // namespace engine

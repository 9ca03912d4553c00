/*
 * Plays the rider's clips from two sides: `FixedUpdate` polls the pedals and the vehicle's speed
 * each physics step, while the other public methods start or stop clips on single events. Clips
 * are played on `boat`, whereas `Throttle` sets the clip speed on the animation that `Start` took
 * from this object.
 */
#include "game/vehicles/watersurfer.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/render/AnimationState.h"
#include "engine/vehicles/CarController.h"

namespace game {

namespace {

engine::Pedal* PedalNamed(const char* name) {
  engine::GameObject* obj = engine::GameObject::Find(name);
  return obj ? obj->GetComponent<engine::Pedal>() : nullptr;
}

// A pedal that was not found at start counts as not pressed.
bool Held(const engine::Ref<engine::Pedal>& pedal) {
  return pedal && pedal->pressed;
}

}  // namespace

void watersurfer::Start() {
  ani = gameObject().GetComponent<engine::Animation>();
  gas_ = PedalNamed("Gas");
  brake_ = PedalNamed("Brake");
  left_ = PedalNamed("Left");
  right_ = PedalNamed("Right");
}

engine::Animation* watersurfer::BoatClips() const {
  return boat ? boat->GetComponent<engine::Animation>() : nullptr;
}

void watersurfer::Throttle(float speed) {
  if (ani)
    if (engine::AnimationState* s = ani->GetState("Boatani")) s->speed = speed;
}

void watersurfer::FixedUpdate() {
  auto* vehicle = ship ? ship->GetComponent<engine::CarController>() : nullptr;
  engine::Animation* clips = BoatClips();
  if (!vehicle || !clips) return;
  // Near standstill the clips are stopped on every step and the pedals are not looked at, so a
  // clip started by an event ends at the next step.
  if (vehicle->speed() < kStill) {
    clips->Stop("Right");
    clips->Stop("Left");
    clips->Stop("Boatani");
    return;
  }
  // The order settles which pedal wins when several are held: reversing, then gas, then right,
  // then left. With gas and right held together, this method starts no lean.
  if (vehicle->reverseGear && Held(brake_)) {
    clips->Play();
    Throttle(-1);
  } else if (Held(gas_)) {
    clips->Play();
    Throttle(1);
  } else if (Held(right_)) {
    clips->Play("Right");
  } else if (Held(left_)) {
    clips->Play("Left");
  }
}

void watersurfer::racedown() {
  if (engine::Animation* clips = BoatClips()) {
    // Both leans are stopped first, so the throttle clip does not play along with them.
    clips->Stop("Right");
    clips->Stop("Left");
    clips->Play("Boatani");
  }
  Throttle(1);
}

void watersurfer::brakedown() {
  if (engine::Animation* clips = BoatClips()) {
    clips->Stop("Right");
    clips->Stop("Left");
    clips->Play("Boatani");
  }
  Throttle(-1);
}

// Ends in `wait` like `brake`, but after two seconds instead of one.
void watersurfer::race() {
  Invoke("wait", 2);
}

void watersurfer::brake() {
  Invoke("wait", 1);
}

// Stops the throttle clip and the engine sound only; a lean in progress goes on.
void watersurfer::wait() {
  if (engine::Animation* clips = BoatClips()) clips->Stop("Boatani");
  if (boat)
    if (auto* engineSound = boat->GetComponent<engine::AudioSource>()) engineSound->Stop();
}

void watersurfer::left() {
  if (engine::Animation* clips = BoatClips()) clips->Play("Left");
}

void watersurfer::right() {
  if (engine::Animation* clips = BoatClips()) clips->Play("Right");
}

// Ends what `left` started and leaves a right lean alone; `for2` does the same for `right`.
void watersurfer::for1() {
  if (engine::Animation* clips = BoatClips()) clips->Stop("Left");
}

void watersurfer::for2() {
  if (engine::Animation* clips = BoatClips()) clips->Stop("Right");
}

}  // namespace game

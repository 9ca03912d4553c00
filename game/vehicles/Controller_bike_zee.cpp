/*
 * Pointer events flip pressing, and Update ramps input up or down from it, then writes the rider
 * value that the object's name selects. Every pedal also reads both steering pedals' inputs, so
 * any of them can straighten the bike.
 */
#include "game/vehicles/Controller_bike_zee.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/vehicles/BikeController.h"

namespace game {

namespace {

// A missing pedal counts as released.
float InputOf(const char* pedalName) {
  engine::GameObject* pedal = engine::GameObject::Find(pedalName);
  auto* c = pedal ? pedal->GetComponent<Controller_bike_zee>() : nullptr;
  return c ? c->input : 0;
}

}  // namespace

void Controller_bike_zee::OnPointerDown(const engine::PointerEventData&) {
  pressing = true;
}

void Controller_bike_zee::OnPointerUp(const engine::PointerEventData&) {
  pressing = false;
}

void Controller_bike_zee::Update() {
  const float step = engine::Time::deltaTime * sensitivity;
  // At sensitivity 5 a full press takes 0.2 s; a 0.02 s frame adds 0.1.
  input = engine::Mathf::Clamp01(input + (pressing ? step : -step));
  auto* rider = PLAYER ? PLAYER->GetComponent<engine::BikeController>() : nullptr;
  if (!rider) return;
  const std::string& role = gameObject().name();
  if (role == "Gas") {
    rider->forwardThrottle = input;
  } else if (role == "Shift") {
    rider->shift = input > 0.3f;
  } else if (role == "Brake") {
    // Input fades after release, so braking lasts until it reaches 0.
    if (input > 0) {
      rider->forwardThrottle = 0;
      rider->backwardThrottle = -input;
    } else {
      rider->backwardThrottle = 0;
    }
  } else if (role == "Left" || role == "Right") {
    // Steering is written above 0.2 and zeroed below 0.1; in between the rider keeps its last
    // value.
    steer_bool = input > 0.2f;
    if (steer_bool) rider->steering = role == "Left" ? -input : input;
  }
  // Straight again once both steering pedals have let go.
  valL = InputOf("Left") < 0.1f;
  valR = InputOf("Right") < 0.1f;
  if (valL && valR) {
    rider->steering = 0;
    valL = valR = false;
  }
}

}  // namespace game

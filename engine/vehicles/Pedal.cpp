/*
 * Turns pointer presses into pedal travel: the handlers flip `pressed` and Update eases `input`
 * after it.
 */
#include "engine/vehicles/Pedal.h"

#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/ui/UiWorld.h"

namespace engine {

void Pedal::Update() {
  // Clamping first contains a value written by game code; at sensitivity 5 full travel takes 0.2
  // s.
  input = Mathf::MoveTowards(Mathf::Clamp01(input), pressed ? 1.0f : 0.0f, sensitivity * Time::deltaTime);
}

void Pedal::OnEnable() { UiWorld::AddColliderTarget(*this); }

void Pedal::OnDisable() {
  UiWorld::RemoveColliderTarget(*this);
  pressed = false;
}

void Pedal::OnPointerDown(const PointerEventData&) {
  pressed = true;
}

void Pedal::OnPointerUp(const PointerEventData&) {
  pressed = false;
}

}  // namespace engine

/*
 * Tracks the held state, accepting presses only while interactable but releases at any time.
 */
#include "engine/ui/Selectable.h"

namespace engine {

void Selectable::OnPointerDown(const PointerEventData&) {
  if (IsInteractable()) live_.pressed = true;
}

void Selectable::OnPointerUp(const PointerEventData&) {
  live_.pressed = false;
}

// Otherwise a widget disabled mid-press would come back pressed.
void Selectable::OnDisable() {
  live_.pressed = false;
}

}  // namespace engine

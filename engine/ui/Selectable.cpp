#include "engine/ui/Selectable.h"

namespace engine {

void Selectable::OnPointerDown(const PointerEventData&) {
  if (IsInteractable()) pressed_ = true;
}

void Selectable::OnPointerUp(const PointerEventData&) {
  pressed_ = false;
}

void Selectable::OnDisable() {
  pressed_ = false;
}

}  // namespace engine

/*
 * Turns pointer events into bindings for a world object, which receives them while on UiWorld's
 * collider list.
 */
#include "engine/ui/SpriteButton.h"

#include "engine/ui/UiWorld.h"

namespace engine {

SpriteButton::~SpriteButton() {
  if (live_.listed) UiWorld::RemoveColliderTarget(*this);
}

void SpriteButton::OnEnable() {
  UiWorld::AddColliderTarget(*this);
  live_.listed = true;
}

void SpriteButton::OnDisable() {
  UiWorld::RemoveColliderTarget(*this);
  live_.listed = false;
  // Cleared without onRelease, so a release arriving later is ignored.
  live_.pressed = false;
}

void SpriteButton::OnPointerDown(const PointerEventData&) {
  live_.pressed = true;
  onPress.Invoke();
}

void SpriteButton::OnPointerUp(const PointerEventData&) {
  // Pairs each onRelease with an earlier onPress.
  if (!live_.pressed) return;
  live_.pressed = false;
  onRelease.Invoke();
}

void SpriteButton::OnPointerClick(const PointerEventData&) {
  onClick.Invoke();
}

}  // namespace engine

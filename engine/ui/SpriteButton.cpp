#include "engine/ui/SpriteButton.h"

#include "engine/ui/UiWorld.h"

namespace engine {

SpriteButton::SpriteButton(const SpriteButton& other)
    : Behaviour(other), onPress(other.onPress), onRelease(other.onRelease), onClick(other.onClick) {}

SpriteButton::~SpriteButton() {
  if (listed_) UiWorld::RemoveColliderTarget(*this);
}

void SpriteButton::OnEnable() {
  UiWorld::AddColliderTarget(*this);
  listed_ = true;
}

void SpriteButton::OnDisable() {
  UiWorld::RemoveColliderTarget(*this);
  listed_ = false;
  pressed_ = false;
}

void SpriteButton::OnPointerDown(const PointerEventData&) {
  pressed_ = true;
  onPress.Invoke();
}

void SpriteButton::OnPointerUp(const PointerEventData&) {
  if (!pressed_) return;
  pressed_ = false;
  onRelease.Invoke();
}

void SpriteButton::OnPointerClick(const PointerEventData&) {
  onClick.Invoke();
}

}  // namespace engine

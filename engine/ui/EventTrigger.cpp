#include "engine/ui/EventTrigger.h"

#include "engine/ui/UiWorld.h"

namespace engine {

EventTrigger::EventTrigger(const EventTrigger& other)
    : Behaviour(other),
      onPointerDown(other.onPointerDown),
      onPointerUp(other.onPointerUp),
      onPointerClick(other.onPointerClick) {}

EventTrigger::~EventTrigger() {
  if (listed_) UiWorld::RemoveColliderTarget(*this);
}

void EventTrigger::OnEnable() {
  UiWorld::AddColliderTarget(*this);
  listed_ = true;
}

void EventTrigger::OnDisable() {
  UiWorld::RemoveColliderTarget(*this);
  listed_ = false;
}

void EventTrigger::OnPointerDown(const PointerEventData&) {
  onPointerDown.Invoke();
}
void EventTrigger::OnPointerUp(const PointerEventData&) {
  onPointerUp.Invoke();
}
void EventTrigger::OnPointerClick(const PointerEventData&) {
  onPointerClick.Invoke();
}

}  // namespace engine

/*
 * Passes the pointer callbacks on to the event lists bound in the scene, and is a collider target
 * only while enabled. `listed` lets the destructor withdraw a trigger that was never disabled.
 */
#include "engine/ui/EventTrigger.h"

#include "engine/ui/UiWorld.h"

namespace engine {

EventTrigger::~EventTrigger() {
  if (live_.listed) UiWorld::RemoveColliderTarget(*this);
}

void EventTrigger::OnEnable() {
  UiWorld::AddColliderTarget(*this);
  live_.listed = true;
}

void EventTrigger::OnDisable() {
  UiWorld::RemoveColliderTarget(*this);
  live_.listed = false;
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

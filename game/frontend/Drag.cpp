/*
 * Moves the object with the pointer. The press stores the gap between object and pointer in world
 * space, and each drag adds that gap to the pointer's new position, so a drag relies on the press
 * before it.
 */
#include "game/frontend/Drag.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Cursor.h"
#include "engine/render/Camera.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/UiWorld.h"

namespace game {

engine::Vector3 Drag::PointerInWorld(const engine::PointerEventData& event) const {
  const engine::Camera* camera = event.camera ? event.camera : engine::Camera::main();
  if (!camera) return gameObject().transform().position();
  return camera->ScreenToWorldPoint({event.position.x, event.position.y, screenPoint.z});
}

void Drag::OnEnable() {
  engine::UiWorld::AddColliderTarget(*this);
}

void Drag::OnDisable() {
  engine::UiWorld::RemoveColliderTarget(*this);
}

void Drag::OnPointerDown(const engine::PointerEventData& event) {
  // Keeps the object from jumping to the pointer: object at x 3, pressed at 2.5, gives 0.5, so a
  // pointer at 4 puts it at 4.5.
  offset = gameObject().transform().position() - PointerInWorld(event);
  if (ActionDownEvent) ActionDownEvent();
}

void Drag::OnDrag(const engine::PointerEventData& event) {
  gameObject().transform().SetPosition(PointerInWorld(event) + offset);
  if (ActionMoveEvent) ActionMoveEvent();
}

void Drag::OnPointerUp(const engine::PointerEventData&) {
  engine::Cursor::SetVisible(true);
  if (ActionUpEvent) ActionUpEvent();
}

}  // namespace game

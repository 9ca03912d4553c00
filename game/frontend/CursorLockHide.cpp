/*
 * Hides the pointer once but reapplies the lock every frame, so a lock released elsewhere returns.
 */
#include "game/frontend/CursorLockHide.h"

#include "engine/platform/Cursor.h"

namespace game {

void CursorLockHide::Start() {
  engine::Cursor::SetVisible(false);
}

void CursorLockHide::Update() {
  engine::Cursor::SetLockState(engine::CursorLockMode::Locked);
}

}  // namespace game

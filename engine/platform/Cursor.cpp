/*
 * Stores the cursor visibility and lock mode the game asks for; nothing here touches a window.
 */
#include "engine/platform/Cursor.h"

namespace engine {

bool Cursor::visible() {
  return visible_;
}
void Cursor::SetVisible(bool visible) {
  visible_ = visible;
}
CursorLockMode Cursor::lockState() {
  return lockState_;
}
void Cursor::SetLockState(CursorLockMode mode) {
  lockState_ = mode;
}
void Cursor::Reset() {
  visible_ = true;
  lockState_ = CursorLockMode::None;
}

}  // namespace engine

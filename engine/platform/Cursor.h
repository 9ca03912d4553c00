#pragma once

namespace engine {

enum class CursorLockMode { None, Locked, Confined };

/// The mouse cursor as the game wants it; the player's window applies it each frame.
class Cursor {
 public:
  static bool visible();
  static void SetVisible(bool visible);
  static CursorLockMode lockState();
  static void SetLockState(CursorLockMode mode);
  static void Reset();

 private:
  static inline bool visible_ = true;
  static inline CursorLockMode lockState_ = CursorLockMode::None;
};

}  // namespace engine

#pragma once
#include <cstdint>
#include <string>

#include "engine/input/KeyCode.h"
#include "engine/math/Vector2.h"

namespace engine {

/// One thing that happened on a device between two frames, as an input source reports it. Pointer 0 is the
/// mouse's left button or the first finger; other mouse buttons come as MouseButtonDown/Up.
struct InputEvent {
  enum class Kind : uint8_t {
    KeyDown,
    KeyUp,
    PointerDown,
    PointerMove,  ///< With pointer 0 not pressed: the mouse hovering.
    PointerUp,
    PointerCancel,
    MouseButtonDown,  ///< button 1 (right) or 2 (middle)
    MouseButtonUp,
    Text,  ///< Typed characters (UTF-8), for text entry.
  };
  Kind kind = Kind::KeyDown;
  KeyCode key = KeyCode::None;
  int pointerId = 0;
  int button = 0;
  Vector2 position;
  std::string text;

  static InputEvent Key(Kind kind, KeyCode key) {
    InputEvent e;
    e.kind = kind;
    e.key = key;
    return e;
  }
  static InputEvent Pointer(Kind kind, int pointerId, Vector2 position) {
    InputEvent e;
    e.kind = kind;
    e.pointerId = pointerId;
    e.position = position;
    return e;
  }
  bool isPointer() const {
    return kind == Kind::PointerDown || kind == Kind::PointerMove || kind == Kind::PointerUp ||
           kind == Kind::PointerCancel;
  }
};

}  // namespace engine

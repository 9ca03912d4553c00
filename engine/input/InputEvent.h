#pragma once
#include <cstdint>
#include <string>

#include "engine/input/KeyCode.h"
#include "engine/input/PadButton.h"
#include "engine/math/Vector2.h"

namespace engine {

/// One thing that happened on a device between two frames, as an input source reports it. Pointer 0 is the
/// mouse's left button or the first finger; other mouse buttons come as MouseButtonDown/Up. Game pads are
/// told apart by `pad`, a number the source gives each pad for as long as it stays plugged in.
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
    PadAdded,
    PadRemoved,
    PadButtonDown,
    PadButtonUp,
    PadAxisMoved,  ///< `padAxis` is now at `value`
  };
  Kind kind = Kind::KeyDown;
  KeyCode key = KeyCode::None;
  int pointerId = 0;
  int button = 0;
  Vector2 position;
  std::string text;
  int pad = 0;
  PadButton padButton = PadButton::None;
  PadAxis padAxis = PadAxis::LeftX;
  float value = 0;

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
  static InputEvent Pad(Kind kind, int pad) {
    InputEvent e;
    e.kind = kind;
    e.pad = pad;
    return e;
  }
  static InputEvent PadButtonEvent(bool down, PadButton button, int pad) {
    InputEvent e = Pad(down ? Kind::PadButtonDown : Kind::PadButtonUp, pad);
    e.padButton = button;
    return e;
  }
  static InputEvent PadAxisEvent(PadAxis axis, float value, int pad) {
    InputEvent e = Pad(Kind::PadAxisMoved, pad);
    e.padAxis = axis;
    e.value = value;
    return e;
  }
  bool isPointer() const {
    return kind == Kind::PointerDown || kind == Kind::PointerMove || kind == Kind::PointerUp ||
           kind == Kind::PointerCancel;
  }
};

}  // namespace engine

/*
 * Turns SDL events into the engine's input events and queues them until the next poll. `Handle`
 * translates each event through the tables and conversions above it and appends to `pending_`;
 * `Poll` empties that queue into the caller's list and then lets the script add its own events for
 * the frame. `pads_` holds the open controllers by instance number and decides which pad events
 * are let through. Opening and closing a pad also queue an event, so the engine hears of a pad
 * before its buttons.
 */
#include "app/SdlInputSource.h"

#include <SDL.h>

#include <algorithm>

#include "engine/platform/Debug.h"
#include "engine/platform/Screen.h"

namespace app {

namespace {

using engine::KeyCode;

KeyCode FromSdl(SDL_Keycode k) {
  // Relies on the letters being consecutive in both enumerations: SDLK_c becomes `KeyCode::A` + 2.
  // The digit, function-key and keypad ranges below work the same way.
  if (k >= SDLK_a && k <= SDLK_z) return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (k - SDLK_a));
  if (k >= SDLK_0 && k <= SDLK_9)
    return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (k - SDLK_0));
  if (k >= SDLK_F1 && k <= SDLK_F12)
    return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (k - SDLK_F1));
  // SDL places keypad 0 after keypad 9, so it falls outside this range and has its own case in the
  // switch.
  if (k >= SDLK_KP_1 && k <= SDLK_KP_9)
    return static_cast<KeyCode>(static_cast<int>(KeyCode::Keypad1) + (k - SDLK_KP_1));
  switch (k) {
    case SDLK_KP_0:
      return KeyCode::Keypad0;
    case SDLK_KP_ENTER:
      return KeyCode::KeypadEnter;
    case SDLK_KP_PLUS:
      return KeyCode::KeypadPlus;
    case SDLK_KP_MINUS:
      return KeyCode::KeypadMinus;
    case SDLK_UP:
      return KeyCode::UpArrow;
    case SDLK_DOWN:
      return KeyCode::DownArrow;
    case SDLK_LEFT:
      return KeyCode::LeftArrow;
    case SDLK_RIGHT:
      return KeyCode::RightArrow;
    case SDLK_SPACE:
      return KeyCode::Space;
    case SDLK_ESCAPE:
      return KeyCode::Escape;
    // The system back key acts as Escape, so the game has one key to listen for.
    case SDLK_AC_BACK:
      return KeyCode::Escape;
    case SDLK_RETURN:
      return KeyCode::Return;
    case SDLK_BACKSPACE:
      return KeyCode::Backspace;
    case SDLK_TAB:
      return KeyCode::Tab;
    case SDLK_DELETE:
      return KeyCode::Delete;
    case SDLK_INSERT:
      return KeyCode::Insert;
    case SDLK_HOME:
      return KeyCode::Home;
    case SDLK_END:
      return KeyCode::End;
    case SDLK_PAGEUP:
      return KeyCode::PageUp;
    case SDLK_PAGEDOWN:
      return KeyCode::PageDown;
    case SDLK_LSHIFT:
      return KeyCode::LeftShift;
    case SDLK_RSHIFT:
      return KeyCode::RightShift;
    case SDLK_LCTRL:
      return KeyCode::LeftControl;
    case SDLK_RCTRL:
      return KeyCode::RightControl;
    case SDLK_LALT:
      return KeyCode::LeftAlt;
    case SDLK_RALT:
      return KeyCode::RightAlt;
    case SDLK_MINUS:
      return KeyCode::Minus;
    case SDLK_EQUALS:
      return KeyCode::Equals;
    case SDLK_COMMA:
      return KeyCode::Comma;
    case SDLK_PERIOD:
      return KeyCode::Period;
    case SDLK_SLASH:
      return KeyCode::Slash;
    // `Handle` drops keys that come back as `None`.
    default:
      return KeyCode::None;
  }
}

engine::PadButton FromSdlButton(int b) {
  using engine::PadButton;
  switch (b) {
    case SDL_CONTROLLER_BUTTON_A:
      return PadButton::A;
    case SDL_CONTROLLER_BUTTON_B:
      return PadButton::B;
    case SDL_CONTROLLER_BUTTON_X:
      return PadButton::X;
    case SDL_CONTROLLER_BUTTON_Y:
      return PadButton::Y;
    case SDL_CONTROLLER_BUTTON_BACK:
      return PadButton::Back;
    case SDL_CONTROLLER_BUTTON_GUIDE:
      return PadButton::Guide;
    case SDL_CONTROLLER_BUTTON_START:
      return PadButton::Start;
    case SDL_CONTROLLER_BUTTON_LEFTSTICK:
      return PadButton::LeftStick;
    case SDL_CONTROLLER_BUTTON_RIGHTSTICK:
      return PadButton::RightStick;
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
      return PadButton::LeftShoulder;
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
      return PadButton::RightShoulder;
    case SDL_CONTROLLER_BUTTON_DPAD_UP:
      return PadButton::DPadUp;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
      return PadButton::DPadDown;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
      return PadButton::DPadLeft;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
      return PadButton::DPadRight;
    default:
      return PadButton::None;
  }
}

// SDL's axes run from -32768 to 32767 with y downwards; the engine's sticks from -1 to 1 with y upwards.
bool FromSdlAxis(int axis, int raw, engine::PadAxis& out, float& value) {
  using engine::PadAxis;
  // The negative side has one step more: -32768 / 32767 is slightly below -1, which the clamp cuts
  // off.
  const float v = std::clamp(static_cast<float>(raw) / 32767.0f, -1.0f, 1.0f);
  switch (axis) {
    case SDL_CONTROLLER_AXIS_LEFTX:
      out = PadAxis::LeftX;
      value = v;
      return true;
    case SDL_CONTROLLER_AXIS_LEFTY:
      out = PadAxis::LeftY;
      // Flips the direction: a stick pushed halfway up reads about -16384 in SDL and becomes about
      // 0.5.
      value = -v;
      return true;
    case SDL_CONTROLLER_AXIS_RIGHTX:
      out = PadAxis::RightX;
      value = v;
      return true;
    case SDL_CONTROLLER_AXIS_RIGHTY:
      out = PadAxis::RightY;
      value = -v;
      return true;
    case SDL_CONTROLLER_AXIS_TRIGGERLEFT:
      out = PadAxis::LeftTrigger;
      // A trigger has no negative side; it runs from 0 at rest to 1 fully pulled.
      value = std::max(v, 0.0f);
      return true;
    case SDL_CONTROLLER_AXIS_TRIGGERRIGHT:
      out = PadAxis::RightTrigger;
      value = std::max(v, 0.0f);
      return true;
    default:
      // `out` and `value` are left untouched here, so a caller must check the result before
      // reading them.
      return false;
  }
}

// SDL counts pixels from the top-left corner; the engine from the bottom-left.
engine::Vector2 ToScreen(int x, int y) {
  // The extra 1 keeps rows within the screen: at a height of 600, row 0 becomes 599 and row 599
  // becomes 0.
  return {static_cast<float>(x), static_cast<float>(engine::Screen::height() - 1 - y)};
}

}  // namespace

SdlInputSource::SdlInputSource() {
  // SDL counts subsystem starts, so the destructor may only undo one that succeeded; the flag
  // remembers that.
  padsStarted_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
  if (!padsStarted_) engine::Debug::Log("no game pads: {}", SDL_GetError());
}

SdlInputSource::~SdlInputSource() {
  // Pads are closed while the subsystem is still running; quitting it first would leave these
  // handles invalid.
  for (auto& [instance, pad] : pads_) SDL_GameControllerClose(pad);
  pads_.clear();
  if (padsStarted_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void SdlInputSource::OpenPad(int deviceIndex) {
  if (!SDL_IsGameController(deviceIndex)) return;
  SDL_GameController* pad = SDL_GameControllerOpen(deviceIndex);
  if (!pad) {
    engine::Debug::LogWarning("game pad {}: {}", deviceIndex, SDL_GetError());
    return;
  }
  // The device index is a position in SDL's current list and shifts as pads come and go. The
  // instance number stays with the pad while it is connected, and later events carry it.
  const int instance = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad));
  // The pads present at start-up can be announced twice; the second opening only adds a reference.
  if (pads_.contains(instance)) {
    // Gives back the extra reference; the handle in `pads_` stays open, and no second PadAdded is
    // queued.
    SDL_GameControllerClose(pad);
    return;
  }
  pads_[instance] = pad;
  engine::Debug::Log("game pad plugged in: {}",
                     SDL_GameControllerName(pad) ? SDL_GameControllerName(pad) : "?");
  pending_.push_back(engine::InputEvent::Pad(engine::InputEvent::Kind::PadAdded, instance));
}

void SdlInputSource::ClosePad(int instance) {
  auto it = pads_.find(instance);
  // A pad that was never opened gets no PadRemoved, so the two events stay paired.
  if (it == pads_.end()) return;
  SDL_GameControllerClose(it->second);
  pads_.erase(it);
  engine::Debug::Log("game pad unplugged");
  pending_.push_back(engine::InputEvent::Pad(engine::InputEvent::Kind::PadRemoved, instance));
}

void SdlInputSource::Handle(const SDL_Event& e) {
  using Kind = engine::InputEvent::Kind;
  switch (e.type) {
    case SDL_CONTROLLERDEVICEADDED:
      // For an added device `which` is a device index, but for a removed one it is the instance
      // number. The two must not be swapped.
      OpenPad(e.cdevice.which);
      return;
    case SDL_CONTROLLERDEVICEREMOVED:
      ClosePad(e.cdevice.which);
      return;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: {
      const engine::PadButton b = FromSdlButton(e.cbutton.button);
      if (b != engine::PadButton::None && pads_.contains(e.cbutton.which))
        pending_.push_back(
            engine::InputEvent::PadButtonEvent(e.type == SDL_CONTROLLERBUTTONDOWN, b, e.cbutton.which));
      return;
    }
    case SDL_CONTROLLERAXISMOTION: {
      engine::PadAxis axis;
      float value = 0;
      // `axis` has no value until `FromSdlAxis` returns true, which is why the conversion stands
      // in the condition.
      if (pads_.contains(e.caxis.which) && FromSdlAxis(e.caxis.axis, e.caxis.value, axis, value))
        pending_.push_back(engine::InputEvent::PadAxisEvent(axis, value, e.caxis.which));
      return;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      // The system repeats a held key; dropping the repeats leaves one KeyDown per press.
      if (e.key.repeat) return;
      const KeyCode key = FromSdl(e.key.keysym.sym);
      if (key != KeyCode::None)
        pending_.push_back(engine::InputEvent::Key(e.type == SDL_KEYDOWN ? Kind::KeyDown : Kind::KeyUp, key));
      return;
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      const bool down = e.type == SDL_MOUSEBUTTONDOWN;
      if (e.button.button == SDL_BUTTON_LEFT) {
        pending_.push_back(engine::InputEvent::Pointer(down ? Kind::PointerDown : Kind::PointerUp, 0,
                                                       ToScreen(e.button.x, e.button.y)));
      } else {
        engine::InputEvent m;
        m.kind = down ? Kind::MouseButtonDown : Kind::MouseButtonUp;
        // Right is button 1; the middle button and any side buttons all become 2.
        m.button = e.button.button == SDL_BUTTON_RIGHT ? 1 : 2;
        pending_.push_back(m);
      }
      return;
    }
    case SDL_MOUSEMOTION:
      pending_.push_back(engine::InputEvent::Pointer(Kind::PointerMove, 0, ToScreen(e.motion.x, e.motion.y)));
      return;
    case SDL_TEXTINPUT: {
      engine::InputEvent t;
      t.kind = Kind::Text;
      t.text = e.text.text;
      pending_.push_back(std::move(t));
      return;
    }
    // The cancel is queued on each loss of focus, without checking whether a press is under way.
    case SDL_WINDOWEVENT:
      // The pointer left the window with the button held: its release will never come.
      if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
        pending_.push_back(engine::InputEvent::Pointer(Kind::PointerCancel, 0, {}));
      return;
    default:
      return;
  }
}

void SdlInputSource::Poll(int64_t frame, std::vector<engine::InputEvent>& out) {
  // Window events go out in arrival order at the next poll, whatever its frame number; only the
  // script looks at `frame`. Clearing the queue afterwards keeps an event from being delivered
  // twice.
  out.insert(out.end(), pending_.begin(), pending_.end());
  pending_.clear();
  script_.Poll(frame, out);
}

}  // namespace app

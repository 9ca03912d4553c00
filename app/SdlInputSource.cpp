#include "app/SdlInputSource.h"

#include <SDL.h>

#include "engine/platform/Screen.h"

namespace app {

namespace {

using engine::KeyCode;

KeyCode FromSdl(SDL_Keycode k) {
  if (k >= SDLK_a && k <= SDLK_z) return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (k - SDLK_a));
  if (k >= SDLK_0 && k <= SDLK_9)
    return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (k - SDLK_0));
  if (k >= SDLK_F1 && k <= SDLK_F12)
    return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (k - SDLK_F1));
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
    default:
      return KeyCode::None;
  }
}

// SDL counts pixels from the top-left corner; the engine from the bottom-left.
engine::Vector2 ToScreen(int x, int y) {
  return {static_cast<float>(x), static_cast<float>(engine::Screen::height() - 1 - y)};
}

}  // namespace

void SdlInputSource::Handle(const SDL_Event& e) {
  using Kind = engine::InputEvent::Kind;
  switch (e.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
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
  out.insert(out.end(), pending_.begin(), pending_.end());
  pending_.clear();
  script_.Poll(frame, out);
}

}  // namespace app

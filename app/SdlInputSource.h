#pragma once
#include <map>
#include <vector>

#include "engine/input/InputSource.h"
#include "engine/input/ScriptedInput.h"

union SDL_Event;
struct _SDL_GameController;

namespace app {

/// The desktop player's input: the window's key, mouse and text events as the engine's input events (the
/// left mouse button is finger 0), the game pads through the game-controller mapping (plugged in and out at
/// any time; each pad is known by its joystick instance number), followed in each poll by whatever a script
/// added for that frame (the autopilot's keys, a replay's back key).
class SdlInputSource : public engine::InputSource {
 public:
  /// Starts the game-controller subsystem; the pads already plugged in arrive as PadAdded events. Without it
  /// (no joystick support), the keyboard and mouse work alone.
  SdlInputSource();
  ~SdlInputSource() override;
  SdlInputSource(const SdlInputSource&) = delete;
  SdlInputSource& operator=(const SdlInputSource&) = delete;

  /// Called for every window event, before the frame that polls it.
  void Handle(const SDL_Event& event);
  void Poll(int64_t frame, std::vector<engine::InputEvent>& out) override;
  /// Events written in advance, delivered at the poll of the frame they name.
  engine::ScriptedInput& script() { return script_; }

 private:
  void OpenPad(int deviceIndex);
  void ClosePad(int instance);

  bool padsStarted_ = false;
  std::map<int, _SDL_GameController*> pads_;  // by joystick instance number
  std::vector<engine::InputEvent> pending_;
  engine::ScriptedInput script_;
};

}  // namespace app

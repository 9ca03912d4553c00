#pragma once
#include <vector>

#include "engine/input/InputSource.h"
#include "engine/input/ScriptedInput.h"

union SDL_Event;

namespace app {

/// The desktop player's input: the window's key, mouse and text events as the engine's input events (the
/// left mouse button is finger 0), followed in each poll by whatever a script added for that frame (the
/// autopilot's keys, a replay's back key).
class SdlInputSource : public engine::InputSource {
 public:
  /// Called for every window event, before the frame that polls it.
  void Handle(const SDL_Event& event);
  void Poll(int64_t frame, std::vector<engine::InputEvent>& out) override;
  /// Events written in advance, delivered at the poll of the frame they name.
  engine::ScriptedInput& script() { return script_; }

 private:
  std::vector<engine::InputEvent> pending_;
  engine::ScriptedInput script_;
};

}  // namespace app

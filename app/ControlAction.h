#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace app {

/// One press or release of an on-screen control, or the throttle lever put at a value (dragged with the
/// mouse), in the frame it happened (Time::frameCount): what a replay file holds, what --record writes and
/// what the desktop keys turn into.
struct ControlAction {
  int64_t frame = 0;
  std::string control;  ///< one of kFixedControls, or the name of an object with a button
  bool press = true;
  int line = 0;                ///< where a replay file gave it (0: not from a file)
  std::optional<float> value;  ///< set: the value the control ("Lever") is put at; press is then unused
};

/// The controls every gameplay scene has under these names; anything else names a button object.
inline constexpr std::array<std::string_view, 11> kFixedControls = {
    "Gas", "Brake", "Left", "Right", "Lever", "LeverUp", "LeverDown", "Fire", "Cannon", "Back", "Pause"};

inline bool IsFixedControl(std::string_view name) {
  for (std::string_view c : kFixedControls)
    if (c == name) return true;
  return false;
}

}  // namespace app

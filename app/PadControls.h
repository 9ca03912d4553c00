#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "app/ControlAction.h"

namespace app {

/// The game pad's share of the player's controls: after the input poll, turns the pad in use into presses
/// and releases of the same named controls the keys work, so that a run played with a pad records and
/// replays like any other. The left stick or the D-pad steers (the Left and Right pedals), the shoulder
/// buttons and the D-pad's up and down move the throttle lever a notch (or hold a truck's pedals, as W and
/// S do), the right trigger fires, Y switches between ship and cannon, X the camera's view, the right stick
/// works the cannon's direction buttons (and holds the lifter's raise and lower buttons), Start pauses and
/// resumes.
/// (A presses the focused button and B is the back key: see FocusNavigator and Input.)
class PadControls {
 public:
  /// A stick pushed no further than this from the middle drives nothing.
  static constexpr float kStickDeadZone = 0.3f;
  /// A trigger pulled further than this is held.
  static constexpr float kTriggerPull = 0.5f;

  static constexpr size_t kBindingCount = 16;

  /// Appends, for frame `frame`, a press for every control the pad now holds that it did not hold in the
  /// last call, and a release for every one it has let go (an unplugged pad lets go of everything).
  void Collect(int64_t frame, std::vector<ControlAction>& out);

 private:
  std::array<bool, kBindingCount> held_{};
};

}  // namespace app

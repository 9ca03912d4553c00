#include "app/PadControls.h"

#include <string>
#include <string_view>

#include "engine/input/Input.h"
#include "engine/input/PadButton.h"

namespace app {

namespace {

using engine::PadAxis;
using engine::PadButton;
// One control and what holds it: a button, a stick or trigger past its threshold, or either.
struct Binding {
  std::string_view control;
  PadButton button = PadButton::None;
  bool usesAxis = false;
  PadAxis axis = PadAxis::LeftX;
  float direction = 1;  // the side of the axis that holds the control
  float threshold = PadControls::kStickDeadZone;
};

constexpr float kDead = PadControls::kStickDeadZone;

constexpr std::array<Binding, PadControls::kBindingCount> kBindings = {{
    {"Left", PadButton::DPadLeft, true, PadAxis::LeftX, -1, kDead},
    {"Right", PadButton::DPadRight, true, PadAxis::LeftX, 1, kDead},
    {"LeverUp", PadButton::RightShoulder},
    {"LeverDown", PadButton::LeftShoulder},
    {"LeverUp", PadButton::DPadUp},
    {"LeverDown", PadButton::DPadDown},
    {"Fire", PadButton::None, true, PadAxis::RightTrigger, 1, PadControls::kTriggerPull},
    {"Cannon", PadButton::Y},
    {"Pause", PadButton::Start},
    // The right stick stands for the cannon's four direction buttons.
    {"AimLeft", PadButton::None, true, PadAxis::RightX, -1, kDead},
    {"AimRight", PadButton::None, true, PadAxis::RightX, 1, kDead},
    {"AimUp", PadButton::None, true, PadAxis::RightY, 1, kDead},
    {"AimDown", PadButton::None, true, PadAxis::RightY, -1, kDead},
}};

bool Holds(const Binding& b) {
  // A button pressed and let go within one poll still counts for this frame.
  if (b.button != PadButton::None &&
      (engine::Input::GetPadButton(b.button) || engine::Input::GetPadButtonDown(b.button)))
    return true;
  return b.usesAxis && engine::Input::GetPadAxis(b.axis) * b.direction > b.threshold;
}

}  // namespace

void PadControls::Collect(int64_t frame, std::vector<ControlAction>& out) {
  for (size_t i = 0; i < kBindings.size(); ++i) {
    const bool now = Holds(kBindings[i]);
    if (now == held_[i]) continue;
    held_[i] = now;
    out.push_back({frame, std::string(kBindings[i].control), now, 0, {}});
  }
}

}  // namespace app

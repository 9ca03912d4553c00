#include "app/PadControls.h"

#include <string>
#include <string_view>

#include "engine/input/Input.h"
#include "engine/input/PadButton.h"

namespace app {

namespace {

using engine::PadAxis;
using engine::PadButton;
// One control and what holds it: either of two buttons, a stick or trigger past its threshold.
struct Binding {
  std::string_view control;
  PadButton button = PadButton::None;
  PadButton button2 = PadButton::None;
  bool usesAxis = false;
  PadAxis axis = PadAxis::LeftX;
  float direction = 1;  // the side of the axis that holds the control
  float threshold = PadControls::kStickDeadZone;
};

constexpr float kDead = PadControls::kStickDeadZone;

constexpr std::array<Binding, PadControls::kBindingCount> kBindings = {{
    {"Left", PadButton::DPadLeft, PadButton::None, true, PadAxis::LeftX, -1, kDead},
    {"Right", PadButton::DPadRight, PadButton::None, true, PadAxis::LeftX, 1, kDead},
    // Like W and S: the lever of a craft on the water, the pedals of a truck on land.
    {"LeverUp", PadButton::RightShoulder, PadButton::DPadUp},
    {"LeverDown", PadButton::LeftShoulder, PadButton::DPadDown},
    {"TruckGas", PadButton::RightShoulder, PadButton::DPadUp},
    {"TruckBrake", PadButton::LeftShoulder, PadButton::DPadDown},
    {"Fire", PadButton::None, PadButton::None, true, PadAxis::RightTrigger, 1, PadControls::kTriggerPull},
    {"Cannon", PadButton::Y},
    {"CamBtn", PadButton::X},
    {"Pause", PadButton::Start},
    // The right stick stands for the cannon's four direction buttons.
    {"AimLeft", PadButton::None, PadButton::None, true, PadAxis::RightX, -1, kDead},
    {"AimRight", PadButton::None, PadButton::None, true, PadAxis::RightX, 1, kDead},
    {"AimUp", PadButton::None, PadButton::None, true, PadAxis::RightY, 1, kDead},
    {"AimDown", PadButton::None, PadButton::None, true, PadAxis::RightY, -1, kDead},
    // The lifter's buttons, held as R and F are: the right stick up raises the forks, down lowers them.
    {"LiftRaiseBtn", PadButton::None, PadButton::None, true, PadAxis::RightY, 1, kDead},
    {"LiftLowerBtn", PadButton::None, PadButton::None, true, PadAxis::RightY, -1, kDead},
}};

bool Holds(PadButton button) {
  // A button pressed and let go within one poll still counts for this frame.
  return button != PadButton::None &&
         (engine::Input::GetPadButton(button) || engine::Input::GetPadButtonDown(button));
}

bool Holds(const Binding& b) {
  if (Holds(b.button) || Holds(b.button2)) return true;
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

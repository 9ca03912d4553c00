#pragma once
#include <array>
#include <functional>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "app/ControlAction.h"
#include "app/PadControls.h"
#include "engine/core/Ref.h"
#include "engine/core/Subsystem.h"
#include "engine/input/KeyCode.h"

namespace engine {
class GameObject;
class Pedal;
class Scene;
class Slider;
}  // namespace engine

namespace game {
class GameController;
class controlshift;
}  // namespace game

namespace app {

class ReplayRecorder;

/// The on-screen controls worked from the keyboard and from scripts: at step 1 of every frame, after the
/// input poll, turns the keys that went down or up into control presses (W/S or Up/Down the throttle lever,
/// A/D or Left/Right the steering pedals, Space fire, C ship and cannon, V the camera's view, P pause, Escape
/// the back key), adds the presses a script has for this frame, and works each control: a key reaches its
/// named control whenever that control is on screen, whatever is drawn over it; a button a script names is
/// pressed as a finger on it would be, only when nothing covers it. Every press and release is handed to the
/// recorder, and so are the mouse's presses and releases on named controls (buttons, toggles, pedals) and
/// every value its drags give the throttle lever ("Lever" set), so that a run played with the mouse can be
/// replayed. The game pad drives the same controls (PadControls); unplugging the pad in use pauses the game.
/// The buttons the focus of the screens presses (FocusNavigator) are recorded by name as well.
class DesktopControls : public engine::Subsystem {
 public:
  /// Where this frame's scripted presses come from (a replay); may be empty.
  using ScriptFn = std::function<void(int64_t frame, std::vector<ControlAction>& out)>;

  DesktopControls();
  ~DesktopControls() override;

  void SetScript(ScriptFn script) { script_ = std::move(script); }
  /// Off: keys and pads are not read (a replay or the autopilot alone drives); the focus of the screens
  /// follows (only the back key still reaches it).
  void SetKeysEnabled(bool on);
  void SetRecorder(ReplayRecorder* recorder) { recorder_ = recorder; }

  void OnInput() override;
  void OnEndOfFrame() override;

  /// Works one control now (the frame it is recorded in is the current one).
  void Apply(const ControlAction& action);

  /// The lever positions the keys step through: full and half astern (braking), the stop at 0.35, then half
  /// ahead (30 km/h), three-quarters (60 km/h) and full ahead (the top, 70 km/h).
  static constexpr std::array<float, 6> kLeverNotches = {0.1f, 0.25f, 0.35f, 0.45f, 0.6f, 0.75f};
  /// The notch above (up) or below the value; the value itself at the end of the range.
  static float NextNotch(float value, bool up);

  /// A key and the control it works while held (P, the pause, and Escape, the back key, are read apart).
  struct KeyBinding {
    engine::KeyCode key;
    std::string_view control;
  };
  /// Every key the controls answer to.
  static std::span<const KeyBinding> KeyBindings();

 private:
  void FindControls();
  void CollectPad(int64_t frame);
  engine::Pedal* PedalNamed(std::string_view name) const;
  void PressButton(engine::GameObject* obj, bool press, bool click);
  void RecordPointer();
  void RememberLever();

  ScriptFn script_;
  bool keysEnabled_ = true;
  ReplayRecorder* recorder_ = nullptr;
  int sceneLoadedId_ = 0;
  bool found_ = false;
  std::vector<ControlAction> due_;
  PadControls pad_;
  std::string pointerControl_;       // the control the mouse went down on, until it comes up
  std::optional<float> leverValue_;  // the lever at the end of the last frame, to tell the mouse's drags

  std::array<engine::Ref<engine::GameObject>, 6> pedals_;  // Gas, Brake, Left, Right, TruckGas, TruckBrake
  engine::Ref<engine::GameObject> lever_;
  engine::Ref<engine::GameObject> fire_;
  engine::Ref<engine::GameObject> pauseButton_;
  engine::Ref<game::controlshift> shift_;
  engine::Ref<game::GameController> controller_;
};

}  // namespace app

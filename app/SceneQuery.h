#pragma once
#include <string_view>

namespace engine {
class GameObject;
class Slider;
}  // namespace engine

namespace app {

/// Look-ups in the running scene for the player's controls, done when a scene starts (not every frame).
struct SceneQuery {
  /// The first object of that name in hierarchy order, active or not; none when there is none.
  static engine::GameObject* FindIncludingInactive(std::string_view name);
  /// The throttle lever: the slider of the `slid` object of the scene's first shipconrols; none without.
  static engine::Slider* ThrottleLever();
  /// Does the object carry a button of either kind (sprite toolkit or canvas) or a toggle?
  static bool HasButton(const engine::GameObject& obj);
  /// Whether a player could press the object now: it is active, and a press at its place on the screen lands
  /// on it (or on one of its children) rather than on something above it or on nothing.
  static bool Pressable(const engine::GameObject& obj);
  /// The pressable control a press on `obj` works: the nearest object from it upwards with a button, toggle
  /// or pedal; none when there is none.
  static engine::GameObject* ControlAt(engine::GameObject* obj);
  /// Whether the object is on screen at all: active, and neither it nor a parent scaled away. A key works
  /// its control then, whatever another control drawn over it.
  static bool Shown(const engine::GameObject& obj);
  /// Whether the scene has what the control acts on (see ControlAction).
  static bool HasControl(std::string_view control);
};

}  // namespace app

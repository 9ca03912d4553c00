#pragma once

namespace engine {
class ScriptedInput;
}

namespace app {

/// The autopilot's hands on the lifter: while the lifter's buttons are on screen and the crate is still on
/// the forks (the level has not reached its second stage), it holds the lower key, as a player holds the
/// lower button until the crate sits on the deck; then it lets go.
class LiftPilot {
 public:
  explicit LiftPilot(engine::ScriptedInput& keys) : keys_(keys) {}

  /// After each frame: presses or lets go of the key. Whether the lift is being worked (the driver waits).
  bool Drive();
  /// Lets go of the key.
  void ReleaseAll();

 private:
  void Hold(bool down);

  engine::ScriptedInput& keys_;
  bool holding_ = false;
};

}  // namespace app

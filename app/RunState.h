#pragma once
#include <cstdint>
#include <string>

namespace app {

/// What a run ended with, for --print-state and for comparing runs: the scene, the frame and game time, the
/// level's outcome, the dialog on screen, the craft's pose and speed, how many levels the saved progress
/// opens, and a hash over the play (the exact bits, so two runs agree only when they went the same way).
struct RunState {
  /// One line: "state: scene=Gameplay frame=... dialog=TimeOverDialog ... hash=...".
  static std::string Describe();
  static uint64_t Hash();
  /// The levels the saved progress lets the player choose.
  static int OpenLevels();
};

}  // namespace app

#pragma once

namespace engine {

/// Class-wide single objects (the game state, persistent managers) register how to forget themselves, so a
/// test can start the next case as a fresh launch would.
struct Singletons {
  /// Registers a reset; registering the same function again changes nothing.
  static void OnReset(void (*reset)());
  /// Runs every registered reset.
  static void ResetAll();
};

}  // namespace engine

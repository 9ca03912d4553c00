#pragma once
#include <cstdint>

namespace engine {

/// The clock the game reads: game time runs at `timeScale`, the unscaled values follow the real frame.
/// The engine writes these at the steps of the frame; the game writes `timeScale` and `fixedDeltaTime`.
struct Time {
  static inline double time = 0;          ///< Game time at the start of this frame's update, in seconds.
  static inline double unscaledTime = 0;  ///< Time since start, ignoring the time scale.
  static inline double fixedTime = 0;     ///< Game time of the last fixed step.
  static inline float deltaTime = 0;      ///< dt x timeScale this frame (the fixed step inside FixedUpdate).
  static inline float unscaledDeltaTime = 0;
  static inline float fixedDeltaTime = 0.02f;
  static inline float maximumDeltaTime =
      1.0f / 3.0f;  ///< Longer frames are cut to this, which also caps fixed steps.
  static inline float timeScale = 1;
  static inline int64_t frameCount = 0;  ///< Number of the frame being run (1 in the first Tick).
  static inline double realtimeSinceStartup = 0;
  static inline bool inFixedTimeStep = false;

  /// Puts every value back to its start-up default (a fresh engine does this).
  static void Reset();
};

}  // namespace engine

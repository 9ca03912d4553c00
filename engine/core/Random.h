#pragma once
#include <cstdint>

namespace engine {

/// The game's one source of random numbers. It starts from the same seed with every engine, so a run with the
/// same inputs draws the same numbers (replays and tests depend on it); `InitState` reseeds it.
class Random {
 public:
  static constexpr uint32_t kDefaultSeed = 0x5eed1234u;

  static void InitState(uint32_t seed);
  /// Uniform in [min, max], both ends included; min when max < min.
  static float Range(float min, float max);
  /// Uniform whole number in [min, maxExclusive); min when the range is empty.
  static int Range(int min, int maxExclusive);
  /// Uniform in [0, 1].
  static float value();

 private:
  static uint32_t Next();
  static inline uint64_t state_ = kDefaultSeed;
};

}  // namespace engine

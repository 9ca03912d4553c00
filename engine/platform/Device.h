#pragma once

namespace engine {

/// The device the game runs on. A desktop has no vibration motor: Vibrate is counted (so headless tests can
/// see it) and otherwise does nothing.
class Device {
 public:
  /// One short vibration.
  static void Vibrate();
  /// Vibrate calls since the last reset.
  static int vibrateCount();
  static void Reset();

 private:
  static inline int vibrateCount_ = 0;
};

}  // namespace engine

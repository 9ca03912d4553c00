#pragma once
#include "engine/core/Behaviour.h"

namespace engine {

/// Where the game is heard from (its object's position and rotation), and the listener's pause and volume,
/// which act on every source at once.
class AudioListener : public Behaviour {
 public:
  void OnEnable() override;
  void OnDisable() override;

  /// While paused, every source that does not ignore the listener pause holds where it is.
  static bool pause();
  static void SetPause(bool value);
  /// 0 to 1; scales every source that does not ignore the listener volume.
  static float volume();
  static void SetVolume(float value);

  /// Back to running at full volume (a fresh launch).
  static void Reset();

 private:
  static inline bool pause_ = false;
  static inline float volume_ = 1;
};

}  // namespace engine

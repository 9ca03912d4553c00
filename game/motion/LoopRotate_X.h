#pragma once
#include "engine/core/Behaviour.h"
#include "engine/tween/TweenHandle.h"

namespace game {

/// The pedal crank of a bike: a long spin about its local x axis whose rate follows the bike's speed
/// (`speed`, written every frame by the pedal control); it stands still below 0.3.
class LoopRotate_X : public engine::Behaviour {
 public:
  float speed = 0;
  int count = 1;

  /// Starts the spin and the half-second speed check.
  void Start() override;
  /// Holds the spin while the bike is all but stopped.
  void Update() override;
  /// Bound by name: the speed check, re-armed every 0.5 s.
  void rotate_round();

  /// Seconds the whole spin takes at 10 < speed < 20, and at exactly 10 or from 20 up.
  static constexpr float kMiddleDuration = 360;
  static constexpr float kFastDuration = 225;

 private:
  engine::TweenHandle spin_;
};

}  // namespace game

#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

/// Turns the throttle lever (a slider from 0 to 1) into three speed steps and a stop, by capping the driven
/// craft's top speed and pressing the "Gas" or "Brake" pedal.
class shipconrols : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> slid;  ///< the throttle lever, with a slider
  engine::Ref<engine::GameObject> car;   ///< the first craft, with a vehicle component
  engine::Ref<engine::GameObject> car1;  ///< the second craft, driven once `GameManager.cars` is 1

  void Start() override;
  void Update() override;
  /// Bound to the lever: runs when the player moves it.
  void Forwad();
};

}  // namespace game

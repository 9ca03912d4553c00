#pragma once
#include <string>

#include "engine/core/Behaviour.h"

namespace game {

/// Turns its object once about one local axis to a set angle, over a set time or at a set speed.
class moveTOO : public engine::Behaviour {
 public:
  std::string axis = "x";            ///< the tween key of the axis turned about
  float value = 0;                   ///< target angle, degrees
  std::string timeOrSpeed = "time";  ///< "time" or "speed"
  float ThatValueTime = 1;           ///< the time in seconds, or the speed in degrees a second
  float delay = 0;                   ///< seconds

  void Start() override;
};

}  // namespace game

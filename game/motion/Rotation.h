#pragma once
#include "engine/core/Behaviour.h"

namespace game {

/// A slow wind-down spin: tips its object 5 degrees about its own z axis, then turns it about the world z
/// axis towards -15000 degrees at 20 degrees a second, once.
class Rotation : public engine::Behaviour {
 public:
  void Start() override;
};

}  // namespace game

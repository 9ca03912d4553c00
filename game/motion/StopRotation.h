#pragma once
#include "engine/core/Behaviour.h"

namespace game {

/// Turns its object about its own y axis, half a turn a second of game time.
class StopRotation : public engine::Behaviour {
 public:
  void Update() override;
};

}  // namespace game

#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"

namespace game {

/// Blinks the sprite text mesh on its own object red and white, two seconds each, while the countdown blinks.
class Blinktext : public engine::Behaviour {
 public:
  void Start() override;
  engine::Routine blink();
};

}  // namespace game

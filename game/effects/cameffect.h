#pragma once
#include "engine/core/Behaviour.h"

namespace game {

/// Shakes its object (the cannon's camera) while a shot has just been fired, and a quarter of a second after
/// the first shaken frame ends the shot's shake for everyone.
class cameffect : public engine::Behaviour {
 public:
  void Update() override;
  void wait();
};

}  // namespace game

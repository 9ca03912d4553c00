#pragma once
#include "engine/core/Behaviour.h"

namespace game {

/// Spins its object (a wheel) backwards about the world's x axis for ever, fast.
class cartrye : public engine::Behaviour {
 public:
  void Start() override;
};

}  // namespace game

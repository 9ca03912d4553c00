#pragma once
#include "engine/core/Behaviour.h"

namespace game {

/// Spins its object about its local z axis by two degrees every frame, however long the frame (a sign that
/// turns faster on a faster screen and stops only when the game stops drawing).
class rotate : public engine::Behaviour {
 public:
  /// Every frame: local Euler z += 2 degrees.
  void Update() override;
};

}  // namespace game

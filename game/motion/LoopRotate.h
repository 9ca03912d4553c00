#pragma once
#include "engine/core/Behaviour.h"

namespace game {

/// Spins its object for ever about its local y axis: three turns a cycle at 100 degrees a second.
class LoopRotate : public engine::Behaviour {
 public:
  float posit = 0;

  /// Starts the looping spin (it first turns in the next frame).
  void Start() override;
};

}  // namespace game

#pragma once
#include "engine/core/Behaviour.h"

namespace game {

/// Makes its object pulse for ever: it swells to 2.9 times its size with an elastic snap and back, a second
/// each way.
class timescale : public engine::Behaviour {
 public:
  void Start() override;
};

}  // namespace game

#pragma once
#include "engine/core/Behaviour.h"

namespace game {

/// Spins its object for ever about its local x axis: three turns a cycle at 50 degrees a second.
class LoopRotateZee : public engine::Behaviour {
 public:
  void Start() override;
};

}  // namespace game

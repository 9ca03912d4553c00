#pragma once
#include "engine/core/Behaviour.h"

namespace game {

/// Asks for 60 frames a second when its object starts.
class SetFPS : public engine::Behaviour {
 public:
  void Start() override;
};

}  // namespace game

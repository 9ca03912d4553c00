#pragma once
#include "engine/core/Behaviour.h"

namespace game {

/// Makes an arrow bob downwards by 0.2 from where it starts, and back, for ever.
class DownArrowEffect : public engine::Behaviour {
 public:
  void Start() override;
};

}  // namespace game

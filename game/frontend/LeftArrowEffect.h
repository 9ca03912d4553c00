#pragma once
#include "engine/core/Behaviour.h"

namespace game {

/// Makes an arrow nudge sideways by 0.2 from where it starts, and back, for ever.
class LeftArrowEffect : public engine::Behaviour {
 public:
  void Start() override;
};

}  // namespace game

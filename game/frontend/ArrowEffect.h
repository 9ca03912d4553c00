#pragma once
#include "engine/core/Behaviour.h"

namespace game {

/// Makes an arrow breathe: narrows it to 0.98 of its width and back for ever.
class ArrowEffect : public engine::Behaviour {
 public:
  void Start() override;
};

}  // namespace game

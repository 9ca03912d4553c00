#pragma once
#include "engine/core/Behaviour.h"

namespace game {

/// Lets its object settle a hair, very slowly, on levels 2 and 11.
class updown : public engine::Behaviour {
 public:
  void Start() override;
};

}  // namespace game

#pragma once
#include "engine/core/Behaviour.h"

namespace game {

/// Turns its object backwards about the world's x axis for ever, slowly.
class MOVETRYE : public engine::Behaviour {
 public:
  void Start() override;
};

}  // namespace game

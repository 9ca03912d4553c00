#pragma once
#include "engine/core/Behaviour.h"

namespace game {

/// A dog trotting up its path.
class dogmove : public engine::Behaviour {
 public:
  void Start() override;
};

}  // namespace game

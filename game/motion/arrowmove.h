#pragma once
#include "engine/core/Behaviour.h"

namespace game {

/// Makes a marker bob: it rises to local y 3 at a unit a second and snaps back, for ever.
class arrowmove : public engine::Behaviour {
 public:
  void Start() override;
};

}  // namespace game

#pragma once
#include "engine/core/Behaviour.h"

namespace game {

/// A wheel turning at half a turn a second about its local x axis.
class TyreRotation : public engine::Behaviour {
 public:
  void Update() override;
};

}  // namespace game

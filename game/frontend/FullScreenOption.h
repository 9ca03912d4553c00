#pragma once
#include "engine/core/Behaviour.h"

namespace game {

/// F5 switches between full screen at the screen's current resolution and a 1280 x 720 window.
class FullScreenOption : public engine::Behaviour {
 public:
  void Update() override;
};

}  // namespace game

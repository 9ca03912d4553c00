#pragma once
#include "engine/core/Behaviour.h"

namespace game {

/// Keeps the truck "Model_Truck" driving one 90-second stretch to local z 208, over and over.
class CYCLEMOVE : public engine::Behaviour {
 public:
  void Update() override;
};

}  // namespace game

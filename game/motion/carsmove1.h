#pragma once
#include "engine/core/Behaviour.h"

namespace game {

/// Drives the car "Car_6" along its lane again and again; asked every frame, which leaves the running
/// drive alone.
class carsmove1 : public engine::Behaviour {
 public:
  void Update() override;
};

}  // namespace game

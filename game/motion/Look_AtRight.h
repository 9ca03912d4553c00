#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

/// Slides its object sideways along its own right axis while it keeps facing `mainTarget`, so that it circles
/// it.
class Look_AtRight : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> mainTarget;
  float speed = 5;  ///< Sideways, units a second.

  void Update() override;
};

}  // namespace game

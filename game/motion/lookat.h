#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

/// Slides its object sideways along its own right axis while it keeps facing `target`, so that it circles it.
class lookat : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> target;
  float speed = 0;  ///< Sideways, units a second.

  void Update() override;
};

}  // namespace game

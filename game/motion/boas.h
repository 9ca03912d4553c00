#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

/// Shows `part` exactly while `car`'s car controller reports a speed of 3 or more (the wake of a moving
/// craft).
class boas : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> part;
  engine::Ref<engine::GameObject> car;

  void Update() override;

  static constexpr float kShownFrom = 3;
};

}  // namespace game

#pragma once
#include "engine/core/Behaviour.h"

namespace game {

/// Slides its object between local x -3.5 and 3.5, two seconds a leg, for ever.
class FinishMove : public engine::Behaviour {
 public:
  void Start() override;
  /// Bound by name: the delayed call that ends the right-hand leg.
  void MoveLeft();
  /// Bound by name: the delayed call that ends the left-hand leg.
  void MoveRight();
};

}  // namespace game

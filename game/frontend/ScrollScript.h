#pragma once
#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"

namespace game {

/// Moves its object steadily in the plane of the screen (drifting clouds, a passing boat on a backdrop).
class ScrollScript : public engine::Behaviour {
 public:
  engine::Vector2 speed;
  engine::Vector2 direction;

  void Update() override;
};

}  // namespace game

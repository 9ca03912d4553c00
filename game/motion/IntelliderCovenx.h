#pragma once
#include "engine/math/Vector2.h"
#include "game/motion/IntelliderCircle.h"

namespace game {

/// The same light-facing collider as IntelliderCircle, for the convex shapes.
class IntelliderCovenx : public IntelliderCircle {
 public:
  engine::Vector2 max{};
  engine::Vector2 min{};
};

}  // namespace game

#pragma once
#include "engine/core/Behaviour.h"

namespace game {

/// Lifts its object to local y 4 again and again; its swing pair runs only when another tween of the object
/// completes with one of its names.
class looproat1 : public engine::Behaviour {
 public:
  void Start() override;
  /// Bound by name: swings to -100 degrees after a short pause.
  void startMoving();
  /// Bound by name: swings to -160 degrees.
  void moveDown();
};

}  // namespace game

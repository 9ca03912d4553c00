#pragma once
#include "engine/core/Behaviour.h"

namespace game {

/// Spins its object about its local x axis for ever (a wheel or a propeller); its swing pair runs only when
/// another tween of the object completes with one of its names.
class looproat : public engine::Behaviour {
 public:
  void Start() override;
  /// Bound by name: swings to -20 degrees after a short pause.
  void startMoving();
  /// Bound by name: swings to -70 degrees.
  void moveDown();
};

}  // namespace game

#pragma once
#include "engine/core/Behaviour.h"

namespace game {

/// Bobs its object: up to local y 12.75 after a 2 s pause, back down to 9.12, for ever (2 units a second).
class loopro : public engine::Behaviour {
 public:
  void Start() override;
  /// Bound by name: the rise, after its pause.
  void startMoving();
  /// Bound by name: the descent.
  void moveDown();
};

}  // namespace game

#pragma once
#include "engine/core/Behaviour.h"

namespace game {

/// A jack that pumps up and down for ever: up to local y -0.5 after half a second, down to -1.45 on level 3
/// and -1.4 elsewhere.
class jack : public engine::Behaviour {
 public:
  void Start() override;
  /// Bound by name: the rise, after its pause.
  void startMoving();
  /// Bound by name: the descent.
  void moveDown();
};

}  // namespace game

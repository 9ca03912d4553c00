#pragma once
#include "engine/core/Behaviour.h"

namespace game {

/// A jack that pumps between two heights for ever, chosen by level (levels 6 and 7 have their own).
class jack1 : public engine::Behaviour {
 public:
  void Start() override;
  /// Bound by name: the rise, after its pause.
  void startMoving();
  /// Bound by name: the descent.
  void moveDown();
};

}  // namespace game

#pragma once
#include "engine/core/Behaviour.h"

namespace game {

/// Holds the craft's goal pointers (its children, named as the level's pointer table names them: "1",
/// "Arrow") and shows, when the level starts, only the one the level uses; a level the table gives no
/// pointer shows the child named after its number ("12"), aimed by its own look-at, or none.
class LevelPointers : public engine::Behaviour {
 public:
  void Start() override;
};

}  // namespace game

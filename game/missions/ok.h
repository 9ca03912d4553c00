#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class Collider;
struct Collision;
class Light;
class NavAgent;
}  // namespace engine

namespace game {

/// Puts a set of effects away when its animation ends.
class ok : public engine::Behaviour {
 public:
  std::vector<engine::Ref<engine::GameObject>> trye;  ///< entries 0 to 4

  /// Bound to an animation event.
  void end();
};

}  // namespace game

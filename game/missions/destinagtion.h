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

/// Sends another vehicle's navigation agent after the player.
class destinagtion : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> car;  ///< has a navigation agent
  engine::Ref<engine::GameObject> player;

  void Update() override;
};

}  // namespace game

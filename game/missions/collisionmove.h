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

/// Snaps its heading to a right angle while touching the guide bodies tagged "move" and "win".
class collisionmove : public engine::Behaviour {
 public:
  float speed = 0;  ///< set to 100 at start; read by nothing

  void Start() override;
  void OnCollisionStay(const engine::Collision& collision) override;
};

}  // namespace game

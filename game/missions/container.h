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

/// A floating container bobbing on the water.
class container : public engine::Behaviour {
 public:
  void Start() override;
  void Update() override;
};

}  // namespace game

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

/// Swaps a vehicle's tyre effects between water and dry ground.
class particelsfalse : public engine::Behaviour {
 public:
  std::vector<engine::Ref<engine::GameObject>> trye;  ///< entries 0 to 3 on land, 4 to 7 in water

  void OnTriggerStay(engine::Collider& other) override;
};

}  // namespace game

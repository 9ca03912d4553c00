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

/// A splash and its sound where the craft meets the water "WaterProNighttime".
class chaup : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> splash;  ///< template of the splash effect
  engine::Ref<engine::GameObject> boat;    ///< has the splash sound

  void OnCollisionEnter(const engine::Collision& collision) override;
};

}  // namespace game

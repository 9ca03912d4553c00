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

/// A bridge that falls apart part by part once a car (tagged "myCar") drives onto it.
class Bridg : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> waring;                   ///< the warning sign
  std::vector<engine::Ref<engine::GameObject>> BrigdePart;  ///< its parts, filled at start
  float timer = 0;                                          ///< seconds between falling parts
  std::vector<float> time{0.5f};                            ///< read by nothing

  void Start() override;
  void OnTriggerEnter(engine::Collider& other) override;
  /// Bound to an animation event: the warning sign goes.
  void wait();
  engine::Routine Collapse();
};

}  // namespace game

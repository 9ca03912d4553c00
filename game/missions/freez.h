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

/// The floating volumes of a vehicle's path: gravity off and a slow tumble with a camera of its own, then
/// back to the ground.
class freez : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> player;  ///< the vehicle; has a rigid body
  engine::Ref<engine::GameObject> camer;   ///< the camera shown while it floats
  engine::Ref<engine::GameObject> coll, coll1, coll2, coll3;
  std::vector<engine::Ref<engine::GameObject>> use;  ///< entries 0 and 1: shown while floating
  bool check = false;                                ///< read by nothing
  float i = 0;                                       ///< 0.25 at start; read by nothing

  void Start() override;
  void OnTriggerEnter(engine::Collider& other) override;
  /// Bound to an animation event: the floating camera goes.
  void wait();

 private:
  void Float();
  void Land();
};

}  // namespace game

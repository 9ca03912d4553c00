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

/// The trailer hook: while the hook (tagged "joint") is in its volume the towing stage begins, with the
/// towing controls, a wider follow camera and the vehicle held still for a second.
class jointed : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> player;  ///< has a rigid body
  engine::Ref<engine::GameObject> plane, plan1, coll, indicate, cam1, map, mapioc;
  engine::Ref<engine::GameObject> cam;  ///< carries the follow camera
  engine::Ref<engine::GameObject> brake, brake1;

  void OnTriggerStay(engine::Collider& other) override;
  /// A second after the hook: the map back and the vehicle free.
  void wait();
};

}  // namespace game

#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class BallJoint;
class Collider;
}  // namespace engine

namespace game {

/// The trailer hook, on the towed vehicle: while the towing vehicle's hitch (tagged "joint") is in its volume
/// the towing stage begins, with the towing controls, a wider follow camera and the towing vehicle held still
/// for a second, and the two are coupled at the hitch by a real joint. The coupling lets go when the towing
/// stage is over (the control set is no longer 3: a level start or restart), or when this object leaves play.
class jointed : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> player;  ///< the towing vehicle; has a rigid body
  engine::Ref<engine::GameObject> plane, plan1, coll, indicate, cam1, map, mapioc;
  engine::Ref<engine::GameObject> cam;  ///< carries the follow camera
  engine::Ref<engine::GameObject> brake, brake1;

  /// Every physics step the hitch stays in the volume.
  void OnTriggerStay(engine::Collider& other) override;
  /// Every frame: a coupling outlives no towing stage.
  void Update() override;
  void OnDisable() override;
  /// A second after the hook: the map back and the vehicle free.
  void wait();
  /// Lets go of the towing vehicle.
  void unhook();
  /// Coupled to the towing vehicle now.
  bool hooked() const;

 private:
  void Couple(const engine::Collider& hitch);
  engine::Ref<engine::BallJoint> joint_;
};

}  // namespace game

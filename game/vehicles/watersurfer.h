#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Animation.h"
#include "engine/vehicles/Pedal.h"

namespace game {

/// The jet ski's rider: plays the throttle clip ("Boatani", backwards when reversing) and the leans ("Left",
/// "Right") of `boat` from the pedals and the speed of `ship`'s vehicle, and lets the engine die down after
/// the gas is let go.
class watersurfer : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> ship;  ///< With the vehicle: its speed and reverse gear.
  engine::Ref<engine::GameObject> boat;  ///< With the clips and the engine's sound source.
  engine::Ref<engine::Animation> ani;    ///< This object's animation, taken at start.

  void Start() override;
  void FixedUpdate() override;
  void racedown();
  void race();
  void brakedown();
  void brake();
  void left();
  void right();
  void for1();
  void for2();
  /// Bound by name: the engine dies down.
  void wait();
  void leftdown() {}
  void rightdown() {}

  /// Below this speed (km/h) the rider stands still.
  static constexpr float kStill = 3;

 private:
  engine::Animation* BoatClips() const;
  void Throttle(float speed);
  engine::Ref<engine::Pedal> gas_, brake_, left_, right_;
};

}  // namespace game

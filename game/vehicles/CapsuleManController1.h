#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"

namespace game {

/// The ice-cream pedal cart: drives forward and turns while its buttons are held, spinning its wheels.
class CapsuleManController1 : public engine::Behaviour {
 public:
  float speed = 200;    ///< degrees per second of the wheel spin
  float speed1 = 0.1f;  ///< forward speed
  bool move1 = false, left1 = false, right1 = false, stop1 = false;

  void Update() override;

  void movedown();
  void moveup();
  void leftdown();
  void leftup();
  void rightdown();
  void rightup();
  void stop();
  /// The farmer's part of the cart's cut-scene.
  engine::Routine DialogTimer();
};

}  // namespace game

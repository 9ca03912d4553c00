#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

/// Aims the ship's cannon with four buttons: each turns the barrel towards a fixed limit at one degree a
/// second; release holds it where it is.
class toopcontrol : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> toopo;  ///< the barrel, turned in its local space

  void up();
  void down();
  void left();
  void right();
  void stop();
};

}  // namespace game

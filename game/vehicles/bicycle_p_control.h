#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

class LoopRotate_X;

/// On a bicycle beside its rider controller: spins the pedal crank as fast as the bike goes.
class bicycle_p_control : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> pedal;  ///< the crank

  void Start() override;
  void Update() override;

 private:
  engine::Ref<LoopRotate_X> spin_;
};

}  // namespace game

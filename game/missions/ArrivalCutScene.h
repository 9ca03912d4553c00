#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Collider;
}

namespace game {

/// A landing where the player's craft ends its voyage: when `craft` enters the volume while the ship's
/// controls are in use, the craft is tied up (frozen, the lever back to neutral, the driving controls and the
/// countdown paused) and the level's cut-scene plays. The cut-scene's own ending hands the play on. Once per
/// play.
class ArrivalCutScene : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> craft;
  engine::Ref<engine::GameObject> lever;  ///< the throttle lever (a slider)

  void OnTriggerEnter(engine::Collider& other) override;
  bool arrived() const { return arrived_; }

 private:
  bool arrived_ = false;
};

}  // namespace game

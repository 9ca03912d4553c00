#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Collider;
}

namespace game {

/// Where the player leaves the first craft for the second: when `player` enters this trigger volume, once,
/// the craft stops, the second craft `craft` (still hidden) is put at `dock`'s place and heading, and the
/// fade hand-over of `controlshide` on "GamePlay" begins (`fad`), at whose end the player drives `craft`. The
/// trigger's object (with whatever marks the place) then goes.
class HandoverTrigger : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> player;
  engine::Ref<engine::GameObject> craft;
  engine::Ref<engine::GameObject> dock;

  void Start() override;
  void OnTriggerEnter(engine::Collider& other) override;

  bool handedOver() const { return done_; }

 private:
  bool done_ = false;
};

}  // namespace game

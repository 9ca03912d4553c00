#pragma once
#include "engine/core/Behaviour.h"

namespace game {

/// A breakable crack of the backdrop: whatever enters its trigger is removed and the crack's own dust
/// bursts, by the crack's name.
class CollisionScript : public engine::Behaviour {
 public:
  void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace game

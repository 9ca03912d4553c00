#pragma once
#include "engine/core/Behaviour.h"

namespace game {

/// Ends the level at any contact with traffic (a body tagged "TrafficCar"), whatever the level's state.
class gameoverTrigger : public engine::Behaviour {
 public:
  void OnCollisionEnter(const engine::Collision& collision) override;
};

}  // namespace game

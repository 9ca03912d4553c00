#pragma once
#include "engine/core/Behaviour.h"

namespace game {

/// The goal of a character in levels 3 to 8: entering the level's "MissionCollider" volume named "Collider3"
/// to "Collider8" starts the level's ending.
class characterCollider : public engine::Behaviour {
 public:
  void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace game

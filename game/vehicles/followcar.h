#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

/// A vehicle that keeps driving towards the player's truck over the navigation mesh.
class followcar : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> car;    ///< has a navigation agent
  engine::Ref<engine::GameObject> truck;  ///< what it follows

  void Update() override;
};

}  // namespace game

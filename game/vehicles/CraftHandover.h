#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

/// Puts the player in the level's own craft (the jet ski, a bike) when the level's root is shown: the ship is
/// frozen out of play and its parts in `hidden` are hidden, the follow cameras in `cameras` follow `craft`,
/// and the gameplay controller's craft and respawn point become this craft and its starting place. The lever
/// and the pedals then drive `craft`.
class CraftHandover : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> craft;
  engine::Ref<engine::GameObject> ship;
  std::vector<engine::Ref<engine::GameObject>> hidden;
  std::vector<engine::Ref<engine::GameObject>> cameras;

  void Start() override;
};

}  // namespace game

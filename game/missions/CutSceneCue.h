#pragma once
#include "engine/core/Behaviour.h"

namespace game {

/// Plays the level's cut-scene (the gameplay controller's `ShowAnimation`) the first time its object is
/// shown: a stage object that comes up when a stage of the mission is done starts the scene that goes with
/// it.
class CutSceneCue : public engine::Behaviour {
 public:
  /// When the object is first active: asks the controller of "GamePlay" for the cut-scene, once.
  void Start() override;
};

}  // namespace game

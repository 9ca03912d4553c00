#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/EventBinding.h"
#include "engine/core/Ref.h"

namespace game {

/// Puts the player in the level's own craft (the jet ski, a bike, a truck): the ship is frozen out of play
/// and its parts in `hidden` are hidden, the follow cameras in `cameras` and the mini-map `map` follow
/// `craft`, and the gameplay controller's craft and respawn point become this craft and its place. The lever
/// and the pedals then drive `craft`. With `controlSet` 0 this happens when the level's root is shown;
/// otherwise when the game first switches to that control set (`GameManager.i`), as a mid-level hand-over
/// does.
class CraftHandover : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> craft;
  engine::Ref<engine::GameObject> ship;
  std::vector<engine::Ref<engine::GameObject>> hidden;
  std::vector<engine::Ref<engine::GameObject>> cameras;
  engine::Ref<engine::GameObject> map;
  int controlSet = 0;
  engine::EventList onHandOver;

  void Start() override;
  /// Every frame until a mid-level hand-over has happened.
  void Update() override;

 private:
  void HandOver();
  bool done_ = false;
};

}  // namespace game

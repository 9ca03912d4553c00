#pragma once
#include <string>

#include "engine/core/Behaviour.h"

namespace game {

/// Every `spawnDelay` seconds, from the first frame on, sends out a squad: a leader at the spawner and
/// `squadSize - 1` followers in file behind it, one unit apart.
class Spawner : public engine::Behaviour {
 public:
  float spawnDelay = 10;
  int squadSize = 5;
  float timer = 0;
  std::string Commander;  ///< template of the leader
  std::string Soldier;    ///< template of a follower

  void Update() override;
};

}  // namespace game

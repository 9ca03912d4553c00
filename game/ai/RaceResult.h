#pragma once
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

/// Judges the bike race from the ranking the finish line writes: the player's bike crossing the line while at
/// least one of the riders is still out on the lap has finished the race, which opens the rest of the level
/// (`open` shown, `close` hidden); every rider across the line before the player is a race lost, which ends
/// the level in the game-over dialog. It decides once.
class RaceResult : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> player;  ///< the player's bike, ranked under its object name
  int riders = 0;                          ///< how many riders race the player
  std::vector<engine::Ref<engine::GameObject>> open;
  std::vector<engine::Ref<engine::GameObject>> close;

  /// Every frame until decided: reads the ranking.
  void Update() override;

  bool decided() const { return decided_; }
  bool won() const { return won_; }

 private:
  bool decided_ = false;
  bool won_ = false;
};

}  // namespace game

#pragma once
#include "engine/core/Behaviour.h"

namespace game {

/// The race's finish line: counts the riders crossing it (bodies tagged "collider_bike"), ranks each rider
/// and the player's vehicle ("myCar") on its first crossing, places the finish effect "FXinish" at the finish
/// point of the level's condition, and shows the effect the first time the player's vehicle ("myCar")
/// crosses.
class collider_to_create_finish_line : public engine::Behaviour {
 public:
  bool second = true;  ///< The player's crossing is still to be shown.
  bool once = true;
  int rank = 0;  ///< Crossings so far.

  void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace game

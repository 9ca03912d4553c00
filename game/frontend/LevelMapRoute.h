#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

/// The boat's voyage on the level map: from level 1's marker it sails marker to marker up to the current
/// level, calling the map's stop operation at each marker it reaches; a tapped level button starts that level
/// behind the loading panel.
class LevelMapRoute : public engine::Behaviour {
 public:
  /// Seconds from one marker to the next.
  static constexpr float kLegTime = 0.6f;

  engine::Ref<engine::GameObject> boat;
  /// The markers of levels 1 to 12, in order; the boat moors beside each.
  std::vector<engine::Ref<engine::GameObject>> stops;
  /// Level 1's button, which the stops of later levels enable; a player on level 1 finds it ready at once.
  engine::Ref<engine::GameObject> firstLevel;
  engine::Ref<engine::GameObject> loading;
  /// The marker the boat last reached (1 = level 1).
  int reached = 1;

  void Start() override;
  /// Called by the tween at each marker.
  void Reached();
  void StartLevel(int n);
  void backlevel();

 private:
  void SailTo(int n);
  int Destination() const;
};

}  // namespace game

#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

/// The mission's win point: it rises when the level starts (then the level's enemy cars are let go) and
/// comes down when the enemies are beaten, each time shown through a cut-away camera.
class moveup : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> camer;             ///< the cut-away view
  engine::Ref<engine::GameObject> win;               ///< the win point that moves
  engine::Ref<engine::GameObject> arrow;             ///< shown on level 1 when the point comes down
  std::vector<engine::Ref<engine::GameObject>> car;  ///< bodies released when the point has risen

  /// Raises the win point.
  void Start() override;
  /// Called when the level's enemies are beaten: lowers the win point.
  void Down();
  /// Bound by name: the end of the rise.
  void stop2();
  /// Bound by name: the end of the descent.
  void stop3();

 private:
  void MoveWin(float height, const char* then);
};

}  // namespace game

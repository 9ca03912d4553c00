#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

/// The level map's stops: one operation per level stop of the boat, each acting only when its stop is the
/// current level. It then takes the overlays off the open levels up to it, makes the current level's button
/// pulse and lets every level up to it be tapped. The names of the operations do not follow the level
/// numbers: `eight` serves level 7, `fiveteen` level 12.
class boatmove : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> boat;
  /// Entry k (0 to 10) is the button of level k + 2; entry 11 is level 1's.
  std::vector<engine::Ref<engine::GameObject>> levels;
  /// Entry k (0 to 10) covers the button of level k + 2.
  std::vector<engine::Ref<engine::GameObject>> locked;

  void second();    // level 2
  void third();     // level 3
  void four();      // level 4
  void five();      // level 5
  void six();       // level 6
  void eight();     // level 7
  void nine();      // level 8
  void ten();       // level 9
  void elaven();    // level 10
  void thirteen();  // level 11
  void fiveteen();  // level 12

  /// The stop operation that serves level `n` (2 to 12); null for any other level.
  using Stop = void (boatmove::*)();
  static Stop StopFor(int n);

 private:
  void Arrive(int n);
};

}  // namespace game

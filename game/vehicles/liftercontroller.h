#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

/// The cargo lifter's forks: raised and lowered while the lift buttons are held, between local heights 0.1
/// and 0.2. Their state goes into the game state, where the load trigger on the craft reads it.
class liftercontroller : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> up1;  ///< the forks, moved in their local space

  /// Bound to pressing the raise button.
  void up();
  /// Bound to letting go of either button: the forks stop where they are.
  void up2();
  /// Bound to pressing the lower button.
  void down();
  /// Delayed half a second from `down`: the forks count as lowered.
  void wait();
};

}  // namespace game

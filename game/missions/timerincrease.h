#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

/// On the player's craft: picks up the timer items of a level (bodies tagged "timer1"). The item vanishes,
/// the pickup sound plays, the countdown gains 10, 12 or 15 s (drawn once per level), and the item comes back
/// 20 s later.
class timerincrease : public engine::Behaviour {
 public:
  std::vector<engine::Ref<engine::GameObject>> timers;  ///< The three timer items.
  engine::Ref<engine::GameObject> sound;
  int a = 0;  ///< The bonus choice, 0 to 2.
  int i = 0;  ///< The item taken last, 1 to 3.

  void Start() override;
  void OnTriggerEnter(engine::Collider& other) override;
  /// Bound by name: brings the item taken last back.
  void wait();

  static constexpr float kBack = 20;
  /// Seconds added by a pickup, by the bonus choice.
  static float BonusOf(int choice);
};

}  // namespace game

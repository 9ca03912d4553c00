#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
}

namespace game {

/// A target ship's health: its bar (1 unharmed, 0 sunk), the fire shown when it is hit, and the sinking step
/// that counts the sunk targets and wins the level when both are down. Also the game-over step for the
/// player's own ship.
class shiphealth : public engine::Behaviour {
 public:
  engine::Ref<engine::Image> bar;
  engine::Ref<engine::GameObject> playerbar;
  engine::Ref<engine::GameObject> toop;      ///< the cannon controls, hidden at game over in cannon mode
  engine::Ref<engine::GameObject> enemybar;  ///< the targets' health display
  std::vector<engine::Ref<engine::GameObject>> controls;
  engine::Ref<engine::GameObject> one;
  engine::Ref<engine::GameObject> two;
  std::vector<engine::Ref<engine::GameObject>> arr;
  std::vector<engine::Ref<engine::GameObject>> fires;
  engine::Ref<engine::GameObject> truck;
  bool check = false;

  void Start() override;

  /// A shell struck this ship: the bar loses 0.4 while above 0, never going below 0.
  void damagehealth();
  void damagehealth1();
  void ok();
  void ok1();
  /// The first target sank: its sinking step follows in 0.75 s.
  void ist();
  /// The second target sank.
  void second();
  void wait();
  void wait1();
  /// Bound to an animation event or a button: the player's own ship is lost.
  void gameover();

  /// The bar's fill, or 1 without a bar.
  float health() const;

 private:
  void AfterSinking();
};

}  // namespace game

#pragma once
#include <array>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
}

namespace game {

/// On the player's vehicle in the ramming levels: each ram into an enemy (a trigger tagged "enemy1" to
/// "enemy5") lowers that enemy's bar by a damage that depends on the vehicle's speed; a badly damaged enemy
/// burns, a destroyed one stops and vanishes 3 s later, and when the level's count is destroyed the win
/// point comes down (`moveup.Down`).
class enemyhealth : public engine::Behaviour {
 public:
  std::vector<engine::Ref<engine::Image>> barfilling;  ///< entries 0 to 23: the enemies' bars
  engine::Ref<engine::GameObject> player;              ///< carries the car controller whose speed is read
  engine::Ref<engine::GameObject> winpoint;            ///< carries `moveup`
  std::vector<engine::Ref<engine::GameObject>> fire;   ///< entries 0 to 23: the burning effects
  std::vector<engine::Ref<engine::GameObject>> cars;   ///< entries 0 to 22: the enemy cars

  float carspeed = 0;
  bool ok = false, ok1 = false, ok2 = false, ok3 = false, ok4 = false;
  bool check = false, check1 = false, check2 = false, check3 = false, check4 = false;

  void Start() override;
  /// Shows the burning effects asked for by the last rams.
  void Update() override;
  void OnTriggerEnter(engine::Collider& other) override;

  /// Bound by name: 3 s after enemy 1 (to 5) is destroyed, its car goes.
  void wait();
  void wait1();
  void wait2();
  void wait3();
  void wait4();

 private:
  std::array<bool*, 5> Burning();
  std::array<bool*, 5> Destroyed();
  void Ram(int enemy);
  void Remove(int enemy);
  void Finish();
};

}  // namespace game

#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

/// On a computer-driven rammer: each time the player's craft ("myCar") enters its trigger, the player's
/// health (`GameManager.barfilling`) drops by an amount that depends on the rammer's speed and the level;
/// the level is lost once it is empty. The rammer's driver is switched off while the rammer stands still.
class PlayerHealth : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> bar;                  ///< the player's health bar, a clipped sprite
  engine::Ref<engine::GameObject> aicar;                ///< the rammer: a car controller and its driver
  std::vector<engine::Ref<engine::GameObject>> sparks;  ///< read by nothing

  float carspeed = 0;
  float barprogress = 1;  ///< read by nothing
  bool ok = false;        ///< read by nothing

  void Start() override;
  /// Every frame: the driver runs while the rammer moves. A rammer that has not moved yet keeps its driver,
  /// so that it can start at all.
  void Update() override;
  void OnTriggerEnter(engine::Collider& other) override;

 private:
  bool underWay_ = false;
};

}  // namespace game

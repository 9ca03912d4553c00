#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

/// A chaser: every physics step it moves ahead and turns to face its target; when it reaches the player's
/// car ("myCar") it holds the car, plays its "Attack" clip and loses the level a second later.
class attack : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> Target;

  float speed = 3;
  bool check = false;
  float zDist = 0;  ///< read by nothing

  void Start() override;
  void FixedUpdate() override;
  void OnCollisionEnter(const engine::Collision& collision) override;
  /// Bound by name: the end, 1 s after the strike.
  void wait();
};

}  // namespace game

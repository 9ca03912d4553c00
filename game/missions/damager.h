#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace game {

/// On a rider or vehicle that takes knocks: obstacles ("force", "Head", "down") and bumps ("up") wear its
/// health bar down by a quarter each, jumps ("jump") throw it up and move three line objects down for a
/// while; an empty bar hides the controls and loses the level.
class damager : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> bar;   ///< the health bar, a clipped sprite
  engine::Ref<engine::GameObject> man;   ///< the rider, hidden when the bar empties in a bump
  engine::Ref<engine::GameObject> fire;  ///< the wreck's fire
  engine::Ref<engine::GameObject> bar1;  ///< the bar's frame
  engine::Ref<engine::GameObject> line, line1, line2;
  std::vector<engine::Ref<engine::GameObject>> controls;  ///< entries 0 to 3

  float barprogress = 1;
  bool fir = false;
  bool jump = false;
  float time = 500;  ///< read by nothing
  int radius = 50;   ///< read by nothing

  void Start() override;
  /// Shows the fire and runs the jump's line tweens asked for by the contacts.
  void Update() override;
  void OnCollisionEnter(const engine::Collision& collision) override;
  void OnTriggerEnter(engine::Collider& other) override;

  /// Bound by name: 2 s after a jump, the lines go back.
  void wait1();
  /// Bound by name: the end, after the bar emptied.
  void wait();
  void hidecontrols();

 private:
  void Knock();
  void SetSpin(const engine::Vector3& spin);
  void TweenLines(float lineY, float line1Y, float line2Y, float speed, float delay);
};

}  // namespace game

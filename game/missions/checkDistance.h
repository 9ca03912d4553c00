#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

/// A parking point: while the player's vehicle stands within 2 of it, turned right against it, the parking
/// bar fills; a full bar freezes the vehicle, hides the driving HUD and, by level, completes the level or
/// moves the mission on to its next parking point.
class checkDistance : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> player;
  engine::Ref<engine::GameObject> bar;
  engine::Ref<engine::GameObject> filling;  ///< With a clipped sprite: the bar's fill.
  engine::Ref<engine::GameObject> map;
  engine::Ref<engine::GameObject> cambtn;
  engine::Ref<engine::GameObject> refers;
  std::vector<engine::Ref<engine::GameObject>> camers;
  std::vector<engine::Ref<engine::GameObject>> anim;
  std::vector<engine::Ref<engine::GameObject>> points;
  std::vector<engine::Ref<engine::GameObject>> controls;
  float xDist = 0, X_euler = 0;

  float speed = 0.5f;  ///< Fill rate, set when the object starts.
  float increse = 0;   ///< The progress; the bar shows half of it.
  float increse2 = 0;
  float zDist = 0;      ///< Last distance to the vehicle.
  float y_euler = 0;    ///< Last turn of the vehicle against this point, degrees.
  bool check1 = false;  ///< The once-only latch of the levels that end here.
  bool check = false, check2 = false, check3 = false;

  void Start() override;
  /// The parking check.
  void Update() override;
  /// Parked: the level's ending or its next stage.
  void hide();
  /// Bound by name: the next stage of a multi-stage level.
  void unhide();
  /// Bound by name: the result dialog.
  void wait();
  void wait1();
  void wait2();
  void complete();
  void free();
  void free1();
  void free2();
  void showChart() {}

  static constexpr float kInRange = 2;
  static constexpr float kOutOfRange = 5;
  /// Whether a turn difference (degrees, unwrapped) parks the vehicle on this level.
  static bool TurnIsRight(int level, float difference);

 private:
  void SetFill(float width);
  float Fill() const;
};

}  // namespace game

#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/vehicles/BikeController.h"

namespace game {

/// A computer rider on the race's waypoint loop (AIpts): it works the bike controller's throttle and
/// steering, snaps its heading straight after each turn, and turns by the waypoint's tag and, when stuck,
/// alternates an 80-degree turn with a randomised re-aim.
class bikeAI1 : public engine::Behaviour {
 public:
  engine::Ref<engine::BikeController> bikeControl;
  int index = 0;  ///< The waypoint being ridden to.
  float turnPoints_offset = 7;
  float time_to_recover_MIN = 0;
  float time_to_recover_MAX = 0;
  float distanceFindFromPoint = 25;
  int flag_vold = 0;  ///< Stuck events so far.
  float distance = 0;
  int count = 0;                 ///< Frames since start.
  bool check_direction = false;  ///< A turn is under way.
  engine::Vector3 vold{};
  engine::Vector3 vnew{};

  void Start() override;
  void Update() override;
  /// True when the rider's target is the last waypoint.
  bool getIndex() const;
  /// The re-aim at a random point near the target waypoint; it reschedules itself.
  void dont_change_my_rot();
  /// Bound by name: copies the shared tuning into this rider.
  void init_values();
  /// Bound by name: the straight run after a turn, in three steps.
  void straight();
  void straight2();
  void straight3();

 private:
  void SetThrottle(float v);
  void SetSteering(float v);
  float Throttle() const;
};

}  // namespace game

#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/ResetOnCopy.h"

namespace engine {

class CarController;
class GameObject;

/// Drives the CarController on its object round a list of waypoints, through the controller's input
/// override (never the on-screen pedals): it steers towards the current waypoint, eases off the gas in sharp
/// turns, and moves on to the next waypoint once within `reachDistance` of it.
class CarAI : public Behaviour {
 public:
  std::vector<Ref<GameObject>> waypoints;  ///< In driving order; missing entries are skipped.
  bool loop = true;          ///< After the last waypoint start again at the first; otherwise brake to a stop.
  float reachDistance = 5;   ///< m, on the ground plane.
  float fullLockAngle = 30;  ///< Degrees off the heading that take full lock.
  float slowTurnAngle = 50;  ///< Degrees off the heading from which it drives at `turnThrottle`.
  float turnThrottle = 0.3f;

  CarAI() = default;
  /// Copies the settings; the copy starts at the first waypoint.
  CarAI(const CarAI&) = default;

  /// Each fixed step, before the car drives: sets its inputs. Disabling leaves the car its last inputs (the
  /// game pauses the driver of a moving car; ClearInputOverride hands a car back to the pedals).
  void FixedUpdate() override;

  /// Index of the waypoint being driven to.
  int currentWaypoint() const { return live_.index; }
  /// Waypoints reached so far (counting every lap).
  int reachedCount() const { return live_.reached; }
  /// The last waypoint of a non-looping route is reached.
  bool finished() const { return live_.finished; }
  /// Back to the first waypoint.
  void Restart();

 private:
  // The waypoint being driven to, skipping missing ones; none when there is no waypoint left.
  GameObject* Current();
  void Advance();

  // Run-time state: a copy starts it afresh.
  struct Live {
    Ref<CarController> car;
    int index = 0;
    int reached = 0;
    bool finished = false;
  };
  ResetOnCopy<Live> live_;
};

}  // namespace engine

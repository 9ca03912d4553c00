#pragma once
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace engine {
class GameObject;
}

namespace app {

/// The autopilot's plan for the levels that end on a parking point: once the route is ridden it comes in to
/// the level's parking point, slower the closer it gets, stops on it with the brake and holds there until the
/// parking counts. It only decides where to steer and whether to drive, coast or brake; the autopilot presses
/// the keys.
class ParkPilot {
 public:
  struct Command {
    int steer = 0;     ///< -1 left, 0 straight, 1 right
    int throttle = 0;  ///< 1 gas, 0 coast, -1 brake
  };

  /// Looks for the level's parking point: the active object "ParkingPoint" + level with a parking check.
  /// Whether there is one.
  bool Find(int level);
  bool active() const { return static_cast<bool>(point_); }
  /// Whether it has taken over: from the first time the route is ridden on, for good.
  bool Engage(bool routeRidden) { return engaged_ = engaged_ || routeRidden; }
  /// The command for the next frame.
  Command Next(const engine::GameObject& craft);
  /// The command that brings `craft` to a stop at `point`, whatever the level's parking point.
  Command Toward(const engine::GameObject& craft, const engine::Vector3& point);
  /// The pedal that brings `speed` to `wanted` (m/s): gas below it, brake above it, coasting within 0.3 m/s
  /// of it, and the brake held once a stop is wanted.
  static int Throttle(float speed, float wanted);
  /// Metres from the parking point, on the water plane.
  float DistanceFrom(const engine::GameObject& craft) const;

  /// The speed it comes in at, m/s per metre still to go, and at most.
  static constexpr float kSlowing = 0.45f;
  static constexpr float kTopSpeed = 9;

 private:
  engine::Ref<engine::GameObject> point_;
  int steering_ = 0;
  bool engaged_ = false;
};

}  // namespace app

#pragma once
#include <vector>

#include "app/ParkPilot.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

namespace app {

/// The autopilot's plan for a truck on land: it drives the points of the level's "TruckRoute" in order, at a
/// steady pace on the straights and slower into the corners, holding the truck's gas and brake pedals as a
/// foot would (no lever). It only decides where to steer and whether to drive, coast or brake; the autopilot
/// presses the keys.
class TruckPilot {
 public:
  using Command = ParkPilot::Command;

  /// Looks for the level's truck route. Whether there is one.
  bool Find();
  bool active() const { return !course_.empty(); }
  /// Whether every route point has been passed.
  bool ridden() const { return next_ >= course_.size(); }
  /// The command for the next frame.
  Command Next(const engine::GameObject& truck);

  /// A route point counts as passed this close, metres.
  static constexpr float kPassed = 7;
  /// Pace on a straight and into a corner, m/s.
  static constexpr float kCruise = 12;
  static constexpr float kCorner = 6;
  /// Metres before a corner point where it slows down.
  static constexpr float kSlowFor = 22;

 private:
  std::vector<engine::Ref<engine::GameObject>> course_;
  size_t next_ = 0;
  int steering_ = 0;
};

}  // namespace app

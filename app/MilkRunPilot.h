#pragma once
#include "app/ParkPilot.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace engine {
class GameObject;
}

namespace app {

/// The autopilot's plan for the milk run of level 9 once the ship has berthed and a yard vehicle is handed
/// over: the lifter drives up to the pallet on the quay, holds the raise button until the pallet rides on its
/// forks and parks in the bay at the flatbed's side; the tractor taps the hook button until the flatbed is
/// hitched, drives the points of "TowRoute" with the flatbed behind it and brings the flatbed to a stop in
/// the creamery's bay. It decides where to steer, whether to drive, coast or brake and which button to press;
/// the autopilot presses the keys.
class MilkRunPilot {
 public:
  struct Command {
    ParkPilot::Command drive;
    bool raise = false;  ///< hold the lifter's raise button
    bool hook = false;   ///< press the hook button (a tap: pressed this frame, let go the next)
  };

  /// Looks for the milk run's yard: the lifter "Lifter9", the tractor "Tractor9" and the pallet's stand.
  /// Whether the level has one.
  bool Find();
  bool active() const { return static_cast<bool>(lifter_); }
  /// Whether `vehicle` is one of the yard's vehicles (the ship is sailed by the route of the river).
  bool Drives(const engine::GameObject* vehicle) const;
  /// The command for the next frame; `vehicle` is the one driven now.
  Command Next(const engine::GameObject& vehicle);

  /// Pace on the yard and how hard it slows for a stop, m/s and m/s per metre still to go.
  static constexpr float kCruise = 6;
  static constexpr float kSlowing = 0.6f;

 private:
  Command Lifter(const engine::GameObject& lifter);
  Command Tractor(const engine::GameObject& tractor);
  /// Towards `target`, stopping on it when `stop`; passing it otherwise.
  ParkPilot::Command Toward(const engine::GameObject& vehicle, const engine::GameObject& target, bool stop);
  /// Towards `aim`; when `stop`, slowing down to a stop as `toGo` (metres still to go) runs out.
  ParkPilot::Command Toward(const engine::GameObject& vehicle, const engine::Vector3& aim, bool stop,
                            float toGo);

  engine::Ref<engine::GameObject> lifter_, tractor_, stand_, forkLoad_;
  int steering_ = 0;
  size_t next_ = 0;  // the next point of the tow route
  int raiseFrames_ = 0;
  int hookFrames_ = 0;
};

}  // namespace app

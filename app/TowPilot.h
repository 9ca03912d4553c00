#pragma once
#include <array>

#include "app/ParkPilot.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

namespace game {
class ArrivalCutScene;
}

namespace app {

/// The autopilot's plan for the towing level, from the moment the ship ties up at the landing: it waits out
/// the cut-away, then drives the truck to the bay ahead of the trailer, presses the hook button once it is
/// parked, and tows the trailer to the next bays, each time stopping so that the vehicle the bay waits for
/// (the truck, then the trailer) stands on it. It decides where to steer, whether to drive, coast or brake,
/// and when to press the hook; the autopilot presses the keys.
class TowPilot {
 public:
  struct Command {
    ParkPilot::Command drive;
    bool hook = false;  ///< tap the hook button
    bool idle = true;   ///< hands off everything: the cut-away, or a vehicle held on its bay
  };

  /// Looks for the level's tow: its landing and its bays "ParkingPoint" + level + 1, 2, 3. Whether there is
  /// one.
  bool Find(int level);
  bool active() const { return static_cast<bool>(bays_[0]); }
  /// The ship has tied up, or the truck has taken over: from then on this plan drives.
  bool Engaged() const;
  /// The command for the next frame; `truck` is the vehicle driven now.
  Command Next(const engine::GameObject& truck);

 private:
  engine::Ref<game::ArrivalCutScene> landing_;
  std::array<engine::Ref<engine::GameObject>, 3> bays_;
  ParkPilot park_;
};

}  // namespace app

#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/EventBinding.h"
#include "engine/core/Ref.h"

namespace game {

/// On the lift's parking bay, beside its parking check: once the player's craft lies made fast in the bay
/// (the parking check has frozen it within `reach` of the bay), it waits `delay` seconds, then shows its
/// objects (the lift's camera) and makes its bound calls (the lift lowers the craft to the lifter's
/// controls). Once a play.
class LifterBay : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> player;              ///< the craft, with a rigid body
  float reach = 2.5f;                                  ///< metres from the bay's centre
  float delay = 1;                                     ///< seconds of game time after the freeze
  std::vector<engine::Ref<engine::GameObject>> shown;  ///< made active when the lift starts
  engine::EventList onParked;                          ///< called when the lift starts

  /// Every frame until the craft is made fast here.
  void Update() override;
  /// Delayed from the freeze: the lift starts.
  void Parked();

 private:
  bool due_ = false;
};

}  // namespace game

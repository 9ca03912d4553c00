#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

/// The truck's control set (`GameManager.i` 2): hands the on-screen driving to a land vehicle. The throttle
/// lever and the cannon switch go away and `hud` comes up with the truck's own gas and brake pedals and its
/// speed; steering stays on the shared "Left" and "Right". The gameplay controller then freezes and frees the
/// truck at a pause, and the result dialogs take the truck's HUD away with the rest.
class TruckDrive : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> truck;                  ///< the land vehicle: a body and a car controller
  engine::Ref<engine::GameObject> hud;                    ///< "TruckHud"
  engine::Ref<engine::GameObject> speedText;              ///< a text mesh showing the speed in km/h
  engine::Ref<engine::GameObject> map;                    ///< the mini-map, centred on the truck from now on
  std::vector<engine::Ref<engine::GameObject>> stowed;    ///< control groups scaled away (the lever)
  std::vector<engine::Ref<engine::GameObject>> switches;  ///< buttons taken off (the cannon switch)
  bool atStart = false;                                   ///< the level begins in the truck

  /// When the level's root is shown: takes over at once when the level begins in the truck.
  void Start() override;
  /// Keeps the speed readout up to date while the truck is driven.
  void Update() override;
  /// Bound by name (a hand-over's end, a scene event): the player drives the truck from now on.
  void TakeOver();

  bool driving() const { return driving_; }

 private:
  bool driving_ = false;
  int shownSpeed_ = -1;
};

}  // namespace game

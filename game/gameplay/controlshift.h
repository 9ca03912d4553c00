#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/common/RestScales.h"

namespace game {

/// Switches the ship between steering and aiming its cannon, each with its own camera and controls.
class controlshift : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> truck;  ///< the driven craft: rigid body and vehicle component
  engine::Ref<engine::GameObject> cam;
  engine::Ref<engine::GameObject> cam1;
  engine::Ref<engine::GameObject> boat;  ///< carries the barrel effect
  engine::Ref<engine::GameObject> boatsaver;
  engine::Ref<engine::GameObject> top1;
  engine::Ref<engine::GameObject> too2;  ///< the cannon assembly
  engine::Ref<engine::GameObject> canopoint;
  engine::Ref<engine::GameObject> camer;
  engine::Ref<engine::GameObject> toopcontrol;
  engine::Ref<engine::GameObject> shipbtn;
  engine::Ref<engine::GameObject> toopbtn;
  std::vector<engine::Ref<engine::GameObject>> truckcontrol;

  /// When the scene starts: the scales the ship's control groups rest at, to show them at again.
  void Awake() override;
  /// Bound to the cannon button.
  void toop1();
  /// Bound to the ship button.
  void ship1();

 private:
  RestScales restScales_;
};

}  // namespace game

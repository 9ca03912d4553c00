#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

/// The towing vehicle's hitch: the hook button lowers `hitch` (the ball tagged "joint" that a trailer's hook
/// catches). While the vehicle is driven (control sets 2 and 3) the towing controls `controls` are on screen.
class TowHitch : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> hitch;
  engine::Ref<engine::GameObject> controls;

  void Update() override;
  void OnDisable() override;
  /// Bound to the hook button.
  void Lower();
  bool lowered() const;
};

}  // namespace game

#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

/// The second showcase camera: slides sideways 2.5 units a second (at the first frame's rate) and looks at
/// its target.
class camermovementt : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> target;
  float speed = 0;  ///< set at start

  void Start() override;
  void Update() override;
};

}  // namespace game

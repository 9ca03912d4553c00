#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

/// A showcase camera circling a point: each frame it slides sideways by a fixed step and looks at the point.
class camermove : public engine::Behaviour {
 public:
  float speed = 0;  ///< sideways speed; made a per-frame step from the first frame's time
  engine::Ref<engine::GameObject> traget;  ///< the point looked at

  void Start() override;
  void Update() override;
};

}  // namespace game

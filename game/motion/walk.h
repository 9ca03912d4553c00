#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

/// A walker strolling along its path at a metre a second on levels 1, 6 and 10 (on level 10 the lady
/// comes out first).
class walk : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> lady;  ///< comes out on level 10

  void Start() override;
};

}  // namespace game

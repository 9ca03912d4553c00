#pragma once
#include "engine/core/Behaviour.h"

namespace game {

/// Swings the guide arrow of levels 1 to 3 ("arrow1" to "arrow3") back and forth along its lane; asked again
/// every frame, which leaves the running swing alone.
class move : public engine::Behaviour {
 public:
  void Update() override;
};

}  // namespace game

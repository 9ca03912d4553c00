#pragma once
#include <cstdint>

#include "engine/core/Behaviour.h"

namespace game {

/// F5 switches between full screen at the screen's current resolution and a 1280 x 720 window. Several of
/// them may be alive at once (a scene's own and the one that lives across scenes): one press switches once.
class FullScreenOption : public engine::Behaviour {
 public:
  void Update() override;

 private:
  static inline int64_t switchedInFrame_ = -1;
};

}  // namespace game

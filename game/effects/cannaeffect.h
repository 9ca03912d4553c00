#pragma once
#include "engine/core/Behaviour.h"

namespace game {

/// Shakes its object (the cannon) while a shot is being fired (`GameManager.shootcheck`), and calls the shot
/// over 0.5 s after it first saw it.
class cannaeffect : public engine::Behaviour {
 public:
  void Update() override;
  /// Bound by name: the delayed end of the shot.
  void wait();

  static constexpr float kShotSeconds = 0.5f;
};

}  // namespace game

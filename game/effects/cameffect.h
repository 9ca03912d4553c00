#pragma once
#include "engine/core/Behaviour.h"

namespace game {

/// Shakes its object (the camera) while a shot is being fired (`GameManager.shootcheck`), and calls the shot
/// over 0.25 s after it first saw it.
class cameffect : public engine::Behaviour {
 public:
  void Update() override;
  /// Bound by name: the delayed end of the shot.
  void wait();

  static constexpr float kShotSeconds = 0.25f;
};

}  // namespace game

#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class SpriteTextMesh;
}

namespace game {

/// Counts the level's countdown down, shows it as minutes and seconds, and makes the clock pulse, tick and
/// blink red in the last 15 seconds.
class TimeHandler : public engine::Behaviour {
 public:
  static inline TimeHandler* instance = nullptr;

  /// The countdown text; its object also carries the tick sound and the blinking-text effect.
  engine::Ref<engine::SpriteTextMesh> timer;
  /// The clock icon that pulses; carries a sound stopped at time over.
  engine::Ref<engine::GameObject> time;
  bool check = false;

  void Start() override;
  void Update() override;
  void OnDestroy() override;
  engine::Routine blinkEffect();
};

}  // namespace game

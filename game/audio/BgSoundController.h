#pragma once
#include "engine/core/Behaviour.h"

namespace game {

/// Keeps one background-sound object alive across scenes; later copies destroy themselves.
class BgSoundController : public engine::Behaviour {
 public:
  static inline BgSoundController* instance = nullptr;
  static BgSoundController* Instance() { return instance; }

  void Start() override;
  void OnDestroy() override;
};

}  // namespace game

#pragma once
#include "engine/core/Behaviour.h"

namespace game {

/// Hides the pointer when its object starts and keeps it locked every frame after.
class CursorLockHide : public engine::Behaviour {
 public:
  void Start() override;
  void Update() override;
};

}  // namespace game

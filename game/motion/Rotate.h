#pragma once
#include "engine/core/Behaviour.h"

namespace game {

/// Turns its object about the world up axis, `rotationsPerSecond` turns a second of game time.
class Rotate : public engine::Behaviour {
 public:
  float rotationsPerSecond = 0.1f;

  void Update() override;
};

}  // namespace game

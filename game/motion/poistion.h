#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

/// Samples `player`'s rotation every frame: `xeuler` is the x component of its rotation quaternion.
class poistion : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> player;
  float xeuler = 0;
  float posx = 0, posy = 0, posz = 0, yeuler = 0;

  void Update() override;
};

}  // namespace game

#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

/// Wobbles a barrel about all three local axes together, sin(4 t) degrees, t in game seconds.
class BarrelEffect : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> truck;
  engine::Ref<engine::GameObject> particels;
  engine::Ref<engine::GameObject> partic;
  int count = 0;
  int i = 0;

  void Update() override;
  void wait() {}
};

}  // namespace game

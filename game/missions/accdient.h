#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

/// Wins the level when its object collides with a body tagged "accid".
class accdient : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> camer;
  engine::Ref<engine::GameObject> player;
  engine::Ref<engine::GameObject> map;
  engine::Ref<engine::GameObject> cambtn;
  std::vector<engine::Ref<engine::GameObject>> controls;

  void OnCollisionEnter(const engine::Collision& collision) override;
  void hide();
  void wait();
};

}  // namespace game

#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class SpriteTextMesh;
}

namespace game {

/// Shows the cannon shots left, red from three down, and loses the level once they are all spent.
class remainshoot : public engine::Behaviour {
 public:
  engine::Ref<engine::SpriteTextMesh> shoot;

  void Update() override;
};

}  // namespace game

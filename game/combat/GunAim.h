#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class SpriteTextMesh;
}

namespace game {

class GunController;

/// The gun range's trigger hand: the gun faces the point under the pointer and fires at it while the
/// primary button is held; R reloads. Shows the rounds left and the clips in stock.
class GunAim : public engine::Behaviour {
 public:
  engine::Ref<GunController> gun;
  engine::Ref<engine::GameObject> model;  ///< turned to face the aim point
  engine::Ref<engine::SpriteTextMesh> ammoText;
  float aimDistance = 150;  ///< how far along the pointer's ray the aim lies when the ray meets nothing

  void Update() override;
};

}  // namespace game

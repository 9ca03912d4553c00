#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

/// Where a level wants a camera it shares with other levels (a cut-scene camera): placed under the level's
/// root, it puts `cam` at its own world position and rotation when the level starts, so each level frames its
/// own scene with the same camera.
class CameraMount : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> cam;

  /// When the level's root is first shown.
  void Start() override;
};

}  // namespace game

#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

/// The camera-switch button: each press shows one of two cameras and hides the other, `cam` first.
class cameractive : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> cam;
  engine::Ref<engine::GameObject> cam1;
  bool check = false;  ///< `cam` is the one shown

  void Start() override;
  /// Bound to the camera-switch button.
  void camer();
};

}  // namespace game

#pragma once
#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"

namespace game {

/// Scrolls the picture of its object's material sideways for ever (a moving river backdrop), and starts the
/// backdrop's particles in front of it; disabled, the picture goes back to where it began.
class bgScrollling : public engine::Behaviour {
 public:
  float speed = 0;  ///< picture widths per second
  engine::Vector2 savedOffset;

  void Start() override;
  void Update() override;
  void OnDisable() override;

 private:
  double startTime_ = 0;
};

}  // namespace game

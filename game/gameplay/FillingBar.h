#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Slider;
}

namespace game {

/// Fills its slider smoothly up to a target value.
class FillingBar : public engine::Behaviour {
 public:
  engine::Ref<engine::Slider> slider;
  float fillspeed = 0.5f;  ///< slider units per second
  float progresstarget = 0;

  void Awake() override;
  void Start() override;
  void Update() override;
  /// Bound to a scene event: fill `newprogress` more from where the slider stands.
  void incrementprogress(float newprogress);
};

}  // namespace game

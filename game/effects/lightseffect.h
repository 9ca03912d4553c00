#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/render/Light.h"

namespace game {

/// A pair of warning lights that take turns: `lig` shines while `lig1` is dark, and they swap every `time`
/// seconds, from the moment the object starts.
class lightseffect : public engine::Behaviour {
 public:
  engine::Ref<engine::Light> lig;
  engine::Ref<engine::Light> lig1;
  float time = 1;

  void Start() override;
  /// One turn of the lights; starts the next.
  engine::Routine lighting();

 private:
  bool first_ = true;  // `lig`'s turn
};

}  // namespace game

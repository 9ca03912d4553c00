#pragma once
#include "engine/core/Subsystem.h"

namespace engine {

/// Advances, in the frame's animation step, every enabled Animation and ParticleSystem on an active object:
/// animations in game time, particle systems in game time or real time as each is set.
class AnimationSubsystem : public Subsystem {
 public:
  void OnAnimate(float deltaTime, float unscaledDeltaTime) override;
};

}  // namespace engine

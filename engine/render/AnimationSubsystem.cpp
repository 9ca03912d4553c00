/*
 * Steps every Animation listed in RenderWorld with deltaTime, then simulates the particle systems,
 * each choosing by its own flag between deltaTime and unscaledDeltaTime.
 */
#include "engine/render/AnimationSubsystem.h"

#include "engine/render/Animation.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderWorld.h"

namespace engine {

void AnimationSubsystem::OnAnimate(float deltaTime, float unscaledDeltaTime) {
  RenderWorld::animations().ForEach([&](Animation* a) { a->Step(deltaTime); });
  RenderWorld::particleSystems().ForEach(
      [&](ParticleSystem* p) { p->Simulate(p->useUnscaledTime ? unscaledDeltaTime : deltaTime); });
}

}  // namespace engine

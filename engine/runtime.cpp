#include "engine/runtime.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/render/AnimationSubsystem.h"
#include "engine/render/RenderSubsystem.h"
#include "engine/scene/SceneManager.h"
#include "engine/services/InstallServices.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/FocusNavigator.h"

namespace engine {

void InstallRuntime(Engine& engine, const RuntimeOptions& options) {
  (void)engine;
  (void)options;
  engine.AddSubsystem(std::make_unique<EventSystem>(options.headless));
  // After the pointer routing, so that a press of the mouse in this frame hides the focus mark.
  engine.AddSubsystem(std::make_unique<FocusNavigator>());
  engine.AddSubsystem(std::make_unique<PhysicsSystem>());
  engine.AddSubsystem(std::make_unique<TweenSystem>());
  engine.AddSubsystem(std::make_unique<AnimationSubsystem>());
  engine.AddSubsystem(std::make_unique<RenderSubsystem>(options.contentDir));
  AudioSystem::Install(engine, options.headless, options.contentDir);
  InstallServices(engine, options.dataDir, options.headless);
  // Last, so that the scene switch is the final thing of a frame.
  engine.AddSubsystem(std::make_unique<SceneManager>(engine, options.contentDir));
}

}  // namespace engine

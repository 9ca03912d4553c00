#pragma once
#include <filesystem>

namespace engine {

class Engine;

/// How the engine's subsystems are set up for a run.
struct RuntimeOptions {
  bool headless = true;              ///< null renderer, null audio, scripted input only
  std::filesystem::path dataDir;     ///< settings, log, analytics
  std::filesystem::path contentDir;  ///< scenes, sounds, fonts
};

/// Adds the engine's subsystems (input, physics, tweens, animation, rendering, audio, scenes, services) to a fresh
/// engine, in the order their hooks must run within each step of the frame.
void InstallRuntime(Engine& engine, const RuntimeOptions& options);

}  // namespace engine

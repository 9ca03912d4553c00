#pragma once
#include <filesystem>

namespace engine {

class Engine;

/// Adds the advertising network stand-in to `engine`, sends analytics to `dataDir`, and connects the
/// platform services to the run: Application::Quit ends this engine's frame loop, and headless runs open no
/// web addresses.
void InstallServices(Engine& engine, const std::filesystem::path& dataDir, bool headless);

}  // namespace engine

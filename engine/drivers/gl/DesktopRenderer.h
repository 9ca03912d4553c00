#pragma once
#include <string>

namespace engine {

class Engine;
class GlWindow;

/// Puts the GL backend in place of the null one for a windowed run.
class DesktopRenderer {
 public:
  /// Swaps the render subsystem's backend for one drawing on `window` (whose context must be current and
  /// must outlive the engine's use of it). False with `error` set when the engine has no render subsystem
  /// or the backend cannot be built; the null backend then stays.
  static bool Install(Engine& engine, GlWindow& window, std::string& error);
};

/// The same, as a free function for the player's start-up code.
bool InstallDesktopRenderer(Engine& engine, GlWindow& window, std::string& error);

}  // namespace engine

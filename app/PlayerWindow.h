#pragma once
#include <filesystem>
#include <memory>
#include <string>

namespace engine {
class Engine;
class GlWindow;
}  // namespace engine

namespace app {

class SdlInputSource;

/// The window of a run that draws (not --headless): opens it, puts the OpenGL renderer in the engine, feeds
/// its events to the input source, shows and photographs frames.
class PlayerWindow {
 public:
  /// Opens a 1280 x 720 window (offscreen with SDL_VIDEODRIVER=offscreen); null with `error` set when it
  /// cannot.
  static std::unique_ptr<PlayerWindow> Open(engine::Engine& engine, std::string& error);
  ~PlayerWindow();

  /// Before each frame: hands the window's events to `input`.
  void PollEvents(SdlInputSource& input);
  /// The window was closed.
  bool closed() const;
  /// After each frame.
  void Present();
  /// The frame just drawn, before Present; false with `error` set.
  bool SaveScreenshot(const std::filesystem::path& file, std::string& error);

 private:
  PlayerWindow() = default;
  std::unique_ptr<engine::GlWindow> window_;
};

/// Puts the OpenGL renderer of `window` in place of the null one. The one place that knows how the GL
/// backend is made and installed.
bool InstallGlRenderer(engine::Engine& engine, engine::GlWindow& window, std::string& error);

}  // namespace app

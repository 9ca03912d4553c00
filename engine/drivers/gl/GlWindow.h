#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/drivers/gl/GlContextLife.h"

struct SDL_Window;
union SDL_Event;

namespace engine {

/// The desktop player's window with its OpenGL 3.3 core context: resizable, vsync as QualitySettings asks,
/// its size reported to Screen (and Screen's size requests applied to it). With SDL_VIDEODRIVER=offscreen
/// the same context is made without any display, for tests and screenshots.
class GlWindow {
 public:
  /// Opens the window and makes its context current; null with `error` set when SDL or GL cannot.
  static std::unique_ptr<GlWindow> Create(const std::string& title, int width, int height,
                                          std::string& error);
  ~GlWindow();
  GlWindow(const GlWindow&) = delete;
  GlWindow& operator=(const GlWindow&) = delete;

  /// Takes every pending SDL event. Size changes are applied here first (Screen::ReportSize) and a close
  /// request sets quitRequested(); then each event goes to `onEvent` (input, keys), which may be empty.
  void PollEvents(const std::function<void(const SDL_Event&)>& onEvent);
  bool quitRequested() const { return quitRequested_; }

  /// Shows the frame the renderer finished (swaps buffers); applies a changed vSyncCount first.
  void Present();
  /// The finished frame, read before Present, as a PNG; false with `error` set when it cannot be written.
  bool SaveScreenshot(const std::filesystem::path& path, std::string* error = nullptr);
  /// The finished frame as RGBA rows from the bottom up (what SaveScreenshot writes).
  void ReadPixels(std::vector<uint8_t>& rgba, int& width, int& height) const;

  /// Whether the window system has the window full screen now (not what Screen was asked for).
  bool fullScreenNow() const;
  /// The window's size in screen coordinates, as the window system has it.
  void GetWindowSize(int& width, int& height) const;

  /// The drawable size in pixels.
  int width() const { return width_; }
  int height() const { return height_; }
  SDL_Window* sdlWindow() const { return window_; }
  const std::shared_ptr<GlContextLife>& contextLife() const { return life_; }

 private:
  GlWindow() = default;
  void RefreshSize();
  void ApplySwapInterval();

  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
  std::shared_ptr<GlContextLife> life_;
  int width_ = 0, height_ = 0;
  int swapInterval_ = -1;
  bool quitRequested_ = false;
  std::vector<uint8_t> rows_;  // one row, for flipping screenshots
};

}  // namespace engine

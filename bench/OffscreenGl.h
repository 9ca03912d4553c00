#pragma once
// Shared by the benchmarks that weigh the real renderer: the desktop OpenGL renderer drawing into a window
// that SDL's offscreen driver makes without any display.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/drivers/gl/DesktopRenderer.h"
#include "engine/drivers/gl/GlWindow.h"
#include "engine/testing/TestWorld.h"

namespace bench {

/// A 1280 x 720 offscreen window with the desktop OpenGL renderer installed in `world`. Null, with the
/// benchmark skipped and the reason given, when there is no OpenGL context or the renderer does not install.
inline std::unique_ptr<engine::GlWindow> OffscreenGl(engine::TestWorld& world, benchmark::State& state) {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  std::string error;
  auto window = engine::GlWindow::Create("bench", 1280, 720, error);
  if (!window) {
    state.SkipWithError(("no offscreen OpenGL context: " + error).c_str());
    return nullptr;
  }
  if (!engine::InstallDesktopRenderer(world.engine(), *window, error)) {
    state.SkipWithError(error.c_str());
    return nullptr;
  }
  return window;
}

}  // namespace bench

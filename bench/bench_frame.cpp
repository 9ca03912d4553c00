// One frame of level 1 on the real gameplay scene, the ship under way: headless (null renderer), and drawn
// offscreen at 1280 x 720 by the OpenGL renderer (SDL's offscreen driver, no display needed).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/core/Engine.h"
#include "engine/drivers/gl/DesktopRenderer.h"
#include "engine/drivers/gl/GlWindow.h"
#include "engine/platform/Screen.h"
#include "engine/platform/SourceTree.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Slider.h"
#include "game/register.h"
#include "game/state/GameManager.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Level 1 started, with the lever at full ahead and a few seconds run, so the frame has the ship moving, the
// water working on it and the follow camera following.
bool StartLevel1(engine::TestWorld& world, benchmark::State& state) {
  game::GameManager::Instance().i_CurrentLevel = 1;
  game::GameManager::Instance().i_GameMode = 1;
  const auto error = world.LoadSceneFile(engine::SourceDir() / "content/scenes/Gameplay.scene.json");
  if (error) {
    state.SkipWithError(error->c_str());
    return false;
  }
  world.Step(1, kFrame);
  if (auto* lever = engine::GameObject::Find("Lever")) lever->GetComponent<engine::Slider>()->SetValue(0.75f);
  world.Step(180, kFrame);
  return true;
}

void BM_Level1FrameHeadless(benchmark::State& state) {
  engine::TestWorld world(game::Register);
  if (!StartLevel1(world, state)) return;
  for (auto _ : state) world.Step(1, kFrame);
}
BENCHMARK(BM_Level1FrameHeadless)->Unit(benchmark::kMicrosecond);

void BM_Level1FrameOffscreenGl(benchmark::State& state) {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  engine::TestWorld world(game::Register);
  std::string error;
  auto window = engine::GlWindow::Create("bench", 1280, 720, error);
  if (!window) {
    state.SkipWithError(("no offscreen OpenGL context: " + error).c_str());
    return;
  }
  if (!engine::InstallDesktopRenderer(world.engine(), *window, error)) {
    state.SkipWithError(error.c_str());
    return;
  }
  if (!StartLevel1(world, state)) return;
  for (auto _ : state) {
    world.Step(1, kFrame);
    window->Present();
  }
  state.counters["width"] = static_cast<double>(engine::Screen::width());
  state.counters["height"] = static_cast<double>(engine::Screen::height());
}
BENCHMARK(BM_Level1FrameOffscreenGl)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

// One frame of the real gameplay scene, every level's content present and only the one under way active:
// level 1 with the ship under way and level 9 a few seconds in, headless (null renderer) and drawn offscreen
// at 1280 x 720 by the OpenGL renderer (SDL's offscreen driver, no display needed); then level 1 with a dense
// level active besides: 900 more meshes spread over two kilometres around the course, most of them out of the
// camera's view. The GL cases run with culling on (/1) and off (/0), to weigh what it saves.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "bench/OffscreenGl.h"
#include "engine/core/Engine.h"
#include "engine/drivers/gl/GlRenderBackend.h"
#include "engine/drivers/gl/GlWindow.h"
#include "engine/platform/Screen.h"
#include "engine/platform/SourceTree.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSubsystem.h"
#include "engine/render/RenderWorld.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Slider.h"
#include "game/register.h"
#include "game/state/GameManager.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// The level started, with the lever (where the level's craft has one) at full ahead and three seconds run, so
// the frame has the craft moving, the water working on it and the follow camera following.
bool StartLevel(engine::TestWorld& world, int level, benchmark::State& state) {
  game::GameManager::Instance().i_CurrentLevel = level;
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

// 900 crates, buoys and posts on a 30 x 30 grid 70 m apart, under one root.
void AddDenseLevel(engine::TestWorld& world) {
  engine::GameObject* root = world.Create("DenseLevel");
  const auto material = std::make_shared<engine::Material>();
  const engine::PrimitiveType shapes[] = {engine::PrimitiveType::Cube, engine::PrimitiveType::Sphere,
                                          engine::PrimitiveType::Cylinder};
  for (int i = 0; i < 900; ++i) {
    engine::GameObject* o = world.Create("Prop", root);
    o->transform().SetPosition(
        {-1000 + 70.0f * static_cast<float>(i % 30), 1, -1000 + 70.0f * static_cast<float>(i / 30)});
    o->transform().SetLocalScale({2, 2, 2});
    o->AddComponent<engine::MeshFilter>()->mesh = engine::Mesh::Primitive(shapes[i % 3]);
    o->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(material);
  }
}

int LiveRenderers() {
  int n = 0;
  for (const engine::Renderer* r : engine::RenderWorld::renderers().items()) n += r != nullptr;
  return n;
}

// state.range(0): culling on (1) or off (0).
void HeadlessFrame(benchmark::State& state, int level, bool dense) {
  engine::TestWorld world(game::Register);
  world.engine().GetSubsystem<engine::RenderSubsystem>()->SetCulling(state.range(0) != 0);
  if (!StartLevel(world, level, state)) return;
  if (dense) {
    AddDenseLevel(world);
    world.Step(1, kFrame);
  }
  for (auto _ : state) world.Step(1, kFrame);
  state.counters["renderers"] = LiveRenderers();
  state.counters["cameras"] = engine::Camera::allCamerasCount();
}

void BM_Level1FrameHeadless(benchmark::State& state) {
  HeadlessFrame(state, 1, false);
}
BENCHMARK(BM_Level1FrameHeadless)->ArgName("culling")->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

void BM_Level9FrameHeadless(benchmark::State& state) {
  HeadlessFrame(state, 9, false);
}
BENCHMARK(BM_Level9FrameHeadless)->ArgName("culling")->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

void BM_Level1FrameHeadlessDenseLevel(benchmark::State& state) {
  HeadlessFrame(state, 1, true);
}
BENCHMARK(BM_Level1FrameHeadlessDenseLevel)
    ->ArgName("culling")
    ->Arg(1)
    ->Arg(0)
    ->Unit(benchmark::kMicrosecond);

void GlFrame(benchmark::State& state, int level, bool dense) {
  engine::TestWorld world(game::Register);
  const auto window = bench::OffscreenGl(world, state);
  if (!window) return;
  engine::RenderSubsystem& render = *world.engine().GetSubsystem<engine::RenderSubsystem>();
  render.SetCulling(state.range(0) != 0);
  if (!StartLevel(world, level, state)) return;
  if (dense) {
    AddDenseLevel(world);
    world.Step(1, kFrame);
  }
  for (auto _ : state) {
    world.Step(1, kFrame);
    window->Present();
  }
  state.counters["width"] = static_cast<double>(engine::Screen::width());
  state.counters["height"] = static_cast<double>(engine::Screen::height());
  state.counters["renderers"] = LiveRenderers();
  state.counters["drawn"] = dynamic_cast<engine::GlRenderBackend&>(render.backend()).meshesDrawn();
}

void BM_Level1FrameOffscreenGl(benchmark::State& state) {
  GlFrame(state, 1, false);
}
BENCHMARK(BM_Level1FrameOffscreenGl)->ArgName("culling")->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

void BM_Level9FrameOffscreenGl(benchmark::State& state) {
  GlFrame(state, 9, false);
}
BENCHMARK(BM_Level9FrameOffscreenGl)->ArgName("culling")->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

void BM_Level1FrameOffscreenGlDenseLevel(benchmark::State& state) {
  GlFrame(state, 1, true);
}
BENCHMARK(BM_Level1FrameOffscreenGlDenseLevel)
    ->ArgName("culling")
    ->Arg(1)
    ->Arg(0)
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

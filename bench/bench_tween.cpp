// Per-frame cost of the tween step: 10,000 running tweens of each kind; the figures are per tween.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/Registry.h"
#include "engine/testing/TestWorld.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenSystem.h"

namespace {

constexpr float kFrame = 1.0f / 60;

enum class Scene { LocalMove, WorldMoveUnderParent, Rotate, ElasticScale };

// Ping-pong tweens of different lengths, so that some turn round in most frames as in a level.
void Populate(engine::TestWorld& world, Scene scene, int n) {
  using engine::Ease;
  using engine::LoopType;
  using engine::TweenArgs;
  engine::GameObject* parent = world.Create("parent");
  parent->transform().SetPosition({5, 1, 0});
  parent->transform().SetRotation(engine::Quaternion::Euler(0, 30, 0));
  for (int i = 0; i < n; ++i) {
    const float time = 1.0f + static_cast<float>(i % 97) * 0.05f;
    switch (scene) {
      case Scene::LocalMove:
        engine::Tween::MoveTo(
            world.Create("prop"),
            TweenArgs().y(3).time(time).ease(Ease::Linear).local().loop(LoopType::PingPong));
        break;
      case Scene::WorldMoveUnderParent:
        engine::Tween::MoveTo(
            world.Create("prop", parent),
            TweenArgs().x(-4).z(2).time(time).ease(Ease::InOutQuad).loop(LoopType::PingPong));
        break;
      case Scene::Rotate:
        engine::Tween::RotateTo(
            world.Create("wheel"),
            TweenArgs().x(1080).speed(300).ease(Ease::Linear).local().loop(LoopType::Loop));
        break;
      case Scene::ElasticScale:
        engine::Tween::ScaleTo(world.Create("button"), TweenArgs()
                                                           .scale({2.8f, 2.8f, 2.8f})
                                                           .time(time)
                                                           .ease(Ease::OutElastic)
                                                           .loop(LoopType::PingPong)
                                                           .onComplete("Pulse"));
        break;
    }
  }
  world.Step(1, kFrame);
}

// The tween step alone, as the frame calls it.
void BM_StepRunningTweens(benchmark::State& state) {
  engine::TestWorld world;
  const int n = static_cast<int>(state.range(0));
  Populate(world, static_cast<Scene>(state.range(1)), n);
  engine::TweenSystem* tweens = world.engine().GetSubsystem<engine::TweenSystem>();
  for (auto _ : state) tweens->OnAnimate(kFrame, kFrame);
  state.SetItemsProcessed(state.iterations() * n);
  state.counters["per_tween"] = benchmark::Counter(static_cast<double>(state.iterations()) * n,
                                                   benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_StepRunningTweens)
    ->ArgNames({"tweens", "scene"})
    ->Args({10000, static_cast<int>(Scene::LocalMove)})
    ->Args({10000, static_cast<int>(Scene::WorldMoveUnderParent)})
    ->Args({10000, static_cast<int>(Scene::Rotate)})
    ->Args({10000, static_cast<int>(Scene::ElasticScale)})
    ->Unit(benchmark::kMicrosecond);

// A whole frame with 1,000 objects that ask for the same looping tween every frame: each request is kept
// for one frame and then dropped as the same as the running tween.
struct Requester : engine::Behaviour {
  void Update() override {
    engine::Tween::MoveTo(
        &gameObject(),
        engine::TweenArgs().z(210).time(25).ease(engine::Ease::Linear).local().loop(engine::LoopType::Loop));
  }
};

void BM_RequestRepeatedEveryFrame(benchmark::State& state) {
  engine::TestWorld world;
  const int n = static_cast<int>(state.range(0));
  for (int i = 0; i < n; ++i) world.Spawn<Requester>("car");
  world.Step(2, kFrame);
  for (auto _ : state) world.engine().Tick(kFrame);
  state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_RequestRepeatedEveryFrame)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

// Per-frame costs of the engine core: Update dispatch, Find by name, delayed calls.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/core/Registry.h"
#include "engine/testing/TestWorld.h"

namespace {

struct Ticker : engine::Behaviour {
  int ticks = 0;
  void Update() override { ++ticks; }
  void Fire() { ++ticks; }
};

void RegisterTicker() {
  engine::Registry::Instance().Behaviour<Ticker>("Ticker").Method("Fire", &Ticker::Fire);
}

// One frame with 10,000 behaviours that each have an Update; the figure is per behaviour.
void BM_UpdateDispatch(benchmark::State& state) {
  engine::TestWorld world;
  const int n = static_cast<int>(state.range(0));
  for (int i = 0; i < n; ++i) world.Spawn<Ticker>("t");
  world.Step();
  for (auto _ : state) world.engine().Tick(1.0f / 60);
  state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_UpdateDispatch)->Arg(10000)->Unit(benchmark::kMicrosecond);

// Find among 10,000 objects with 10,000 different names.
void BM_FindAmongObjects(benchmark::State& state) {
  engine::TestWorld world;
  const int n = static_cast<int>(state.range(0));
  std::vector<std::string> names;
  for (int i = 0; i < n; ++i) {
    names.push_back("object-" + std::to_string(i));
    world.Create(names.back());
  }
  size_t k = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(engine::GameObject::Find(names[k]));
    k = (k + 7919) % names.size();
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_FindAmongObjects)->Arg(10000);

// Scheduling 10,000 delayed calls and firing them all in one frame; the figure is per call.
void BM_DelayedCalls(benchmark::State& state) {
  RegisterTicker();
  engine::TestWorld world;
  const int n = static_cast<int>(state.range(0));
  std::vector<Ticker*> tickers;
  for (int i = 0; i < 100; ++i) tickers.push_back(world.Spawn<Ticker>("t"));
  world.Step();
  for (auto _ : state) {
    for (int i = 0; i < n; ++i) tickers[i % 100]->Invoke("Fire", 0.001f * static_cast<float>(i % 10));
    world.engine().Tick(0.02f);
  }
  state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_DelayedCalls)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

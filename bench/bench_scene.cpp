// Loading a large scene file: 5,000 objects with 20,000 components, against parsing the same text alone.
#include <benchmark/benchmark.h>

#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Registry.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/TestWorld.h"

namespace {

struct Hull : engine::Behaviour {
  float mass = 0;
  engine::Vector3 size{};
  std::string label;
};

struct Motor : engine::Behaviour {
  int power = 0;
  bool running = false;
  float throttle = 0;
  void Update() override { throttle += 0; }
};

struct Tow : engine::Behaviour {
  engine::Ref<engine::GameObject> target;
  int slack = 0;
};

void RegisterBenchTypes(engine::Registry& r) {
  r.Behaviour<Hull>("Hull")
      .Field("mass", &Hull::mass)
      .Field("size", &Hull::size)
      .Field("label", &Hull::label);
  r.Behaviour<Motor>("Motor")
      .Field("power", &Motor::power)
      .Field("running", &Motor::running)
      .Field("throttle", &Motor::throttle);
  r.Behaviour<Tow>("Tow").Field("target", &Tow::target).Field("slack", &Tow::slack);
}

// 1,000 roots with four children each; every object has a hull, a motor and two tow lines, one of them to an
// object further down the file.
std::string MakeScene(int objects) {
  nlohmann::json roots = nlohmann::json::array();
  auto make = [&](int i) {
    nlohmann::json o;
    o["name"] = "Boat" + std::to_string(i);
    o["id"] = "b" + std::to_string(i);
    o["transform"] = {{"position", {i * 0.5, 0, i * 0.25}}, {"rotation", {0, i % 360, 0}}};
    o["components"] = {
        {{"type", "Hull"}, {"mass", 100 + i}, {"size", {2, 1, 5}}, {"label", "hull " + std::to_string(i)}},
        {{"type", "Motor"}, {"power", i % 50}, {"running", i % 2 == 0}, {"throttle", 0.5}},
        {{"type", "Tow"}, {"target", "@b" + std::to_string((i + 7) % objects)}, {"slack", 2}},
        {{"type", "Tow"}, {"target", "@b" + std::to_string((i + objects - 3) % objects)}, {"slack", 1}},
    };
    return o;
  };
  for (int r = 0; r < objects / 5; ++r) {
    nlohmann::json root = make(r * 5);
    for (int c = 1; c < 5; ++c) root["children"].push_back(make(r * 5 + c));
    roots.push_back(std::move(root));
  }
  return nlohmann::json{{"name", "Fleet"}, {"objects", std::move(roots)}}.dump();
}

void BM_ParseSceneTextOnly(benchmark::State& state) {
  const std::string text = MakeScene(static_cast<int>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(nlohmann::json::parse(text));
  state.counters["bytes"] = static_cast<double>(text.size());
}
BENCHMARK(BM_ParseSceneTextOnly)->Arg(5000)->Unit(benchmark::kMillisecond);

// The whole load, up to the scene running (Awake and OnEnable of 20,000 behaviours included).
void BM_LoadScene(benchmark::State& state) {
  engine::TestWorld world(RegisterBenchTypes);
  auto* scenes = engine::SceneManager::Current();
  const std::string text = MakeScene(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    auto error = scenes->LoadNow(engine::SceneSource::Text(text));
    if (error) state.SkipWithError(error->c_str());
    state.PauseTiming();
    // Tearing the scene down is not part of loading it.
    world.Step();
    world.engine().RunScene(world.engine().NewScene("", -1));
    state.ResumeTiming();
  }
  state.counters["objects"] = static_cast<double>(state.range(0));
  state.counters["components"] = static_cast<double>(state.range(0) * 4);
}
BENCHMARK(BM_LoadScene)->Arg(5000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

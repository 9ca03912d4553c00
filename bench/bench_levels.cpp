// The gameplay scene with all fifteen levels full: every level root of content/scenes padded with generated
// props (banks, trees, buoys, rocks, signs) to 900 objects, written to a temporary folder. Measured: the load
// (files read and checked, objects made, the scene switched to and its first frame run, where the controller
// hides every level and shows level 1), the longest frame of a switch to the next level, and the memory the
// load takes with the OpenGL renderer.
#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <nlohmann/json.hpp>

#include "bench/OffscreenGl.h"
#include "engine/core/Engine.h"
#include "engine/drivers/gl/GlWindow.h"
#include "engine/platform/SourceTree.h"
#include "engine/testing/TestWorld.h"
#include "game/gameplay/GameController.h"
#include "game/register.h"
#include "game/state/GameManager.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kLevels = 15;
constexpr size_t kObjectsPerLevel = 900;

size_t CountObjects(const nlohmann::json& o) {
  size_t n = 1;
  if (auto it = o.find("children"); it != o.end())
    for (const auto& child : *it) n += CountObjects(child);
  return n;
}

nlohmann::json Material(double r, double g, double b) {
  return {{"shader", "Standard"}, {"color", {r, g, b, 1}}};
}

nlohmann::json Prop(const std::string& name, const char* mesh, nlohmann::json position, nlohmann::json scale,
                    nlohmann::json material) {
  return {{"name", name},
          {"transform", {{"position", std::move(position)}, {"scale", std::move(scale)}}},
          {"components",
           {{{"type", "MeshFilter"}, {"mesh", mesh}},
            {{"type", "MeshRenderer"}, {"material", std::move(material)}}}}};
}

// One group of ten objects as levels are made of them: a bank segment that ends the run when hit, a tree
// (trunk and crown), a buoy with its light, a rock with a collider, a sign post, and an empty marker.
nlohmann::json Group(int level, size_t index) {
  const double x = static_cast<double>(index % 20) * 12.0 - 120.0;
  const double z = static_cast<double>(index / 20) * 14.0 + static_cast<double>(level) * 3.0;
  const std::string tag = "L" + std::to_string(level) + "G" + std::to_string(index);
  nlohmann::json group = {{"name", "Props" + tag}, {"transform", {{"position", {x, 32, z}}}}};
  nlohmann::json& children = group["children"] = nlohmann::json::array();

  nlohmann::json bank = Prop("Bank" + tag, "cube", {-4, 0, 0}, {7, 4, 12}, Material(0.45, 0.36, 0.22));
  bank["tag"] = "terrain";
  bank["components"].push_back({{"type", "BoxCollider"}});
  bank["components"].push_back({{"type", "terrainGameOver"}});
  children.push_back(bank);

  nlohmann::json tree = {{"name", "Tree" + tag}, {"transform", {{"position", {3, 0, 2}}}}};
  tree["children"] = {Prop("Trunk", "cylinder", {0, 1, 0}, {0.4, 2, 0.4}, Material(0.4, 0.26, 0.13)),
                      Prop("Crown", "sphere", {0, 3, 0}, {2.2, 2.2, 2.2}, Material(0.2, 0.5, 0.2))};
  children.push_back(tree);

  nlohmann::json buoy = Prop("Buoy" + tag, "cylinder", {5, -0.5, -3}, {0.8, 1, 0.8}, Material(0.9, 0.3, 0.1));
  buoy["components"].push_back({{"type", "SphereCollider"}});
  buoy["children"] = {Prop("Lamp", "sphere", {0, 1.2, 0}, {0.3, 0.3, 0.3}, Material(1, 0.9, 0.4))};
  children.push_back(buoy);

  nlohmann::json rock = Prop("Rock" + tag, "sphere", {-1, -0.8, 5}, {2.5, 1.2, 2}, Material(0.5, 0.5, 0.52));
  rock["components"].push_back({{"type", "BoxCollider"}});
  children.push_back(rock);

  nlohmann::json sign = Prop("Post" + tag, "cube", {1, 0.5, -5}, {0.2, 2, 0.2}, Material(0.6, 0.5, 0.4));
  sign["children"] = {Prop("Board", "cube", {0, 1.2, 0}, {1.5, 0.8, 0.1}, Material(0.95, 0.95, 0.9))};
  children.push_back(sign);

  children.push_back({{"name", "Marker" + tag}, {"transform", {{"position", {0, 2, 0}}}}});
  return group;  // eleven objects with the group itself
}

std::string ReadAll(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Writes the padded gameplay scene into `dir` and returns its file. The shared pieces are included from
// content/scenes where they are; the level files are copies with props added under the level root.
std::filesystem::path WriteFullScene(const std::filesystem::path& dir) {
  const std::filesystem::path scenes = engine::SourceDir() / "content" / "scenes";
  std::filesystem::create_directories(dir / "levels");
  nlohmann::json gameplay = nlohmann::json::parse(ReadAll(scenes / "Gameplay.scene.json"));
  for (auto& include : gameplay["include"]) {
    const std::string name = include.get<std::string>();
    if (name.rfind("levels/", 0) != 0) {
      include = (scenes / name).string();
      continue;
    }
    nlohmann::json level = nlohmann::json::parse(ReadAll(scenes / name));
    nlohmann::json& root = level["objects"][0];
    const int number = std::stoi(root["name"].get<std::string>().substr(5));
    if (!root.contains("children")) root["children"] = nlohmann::json::array();
    size_t count = CountObjects(root);
    for (size_t g = 0; count < kObjectsPerLevel; ++g) {
      nlohmann::json group = Group(number, g);
      // The last group is cut to land on the count exactly.
      auto& kids = group["children"];
      while (count + CountObjects(group) > kObjectsPerLevel && !kids.empty()) kids.erase(kids.size() - 1);
      count += CountObjects(group);
      root["children"].push_back(std::move(group));
    }
    std::ofstream(dir / name) << level.dump();
  }
  const std::filesystem::path file = dir / "Gameplay.scene.json";
  std::ofstream(file) << gameplay.dump();
  return file;
}

const std::filesystem::path& FullScene() {
  static const std::filesystem::path file = [] {
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("riverbound-bench-levels-" + std::to_string(getpid()));
    std::filesystem::remove_all(dir);
    return WriteFullScene(dir);
  }();
  return file;
}

void StartAt(int level) {
  game::GameManager::Instance().i_CurrentLevel = level;
  game::GameManager::Instance().i_GameMode = 1;
}

double Milliseconds(std::chrono::steady_clock::duration d) {
  return std::chrono::duration<double, std::milli>(d).count();
}

// Resident memory now, in MB (from /proc/self/statm).
double ResidentMb() {
  long pages = 0, resident = 0;
  if (FILE* f = std::fopen("/proc/self/statm", "r")) {
    if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
    std::fclose(f);
  }
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

double PeakResidentMb() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

// The load as the game sees it: the scene read, built and switched to, and its first frame run (the
// controller's start hides the levels and shows the chosen one).
void BM_LoadFifteenFullLevels(benchmark::State& state) {
  const std::filesystem::path file = FullScene();
  engine::TestWorld world(game::Register);
  for (auto _ : state) {
    StartAt(1);
    if (const auto error = world.LoadSceneFile(file)) {
      state.SkipWithError(error->c_str());
      return;
    }
    world.Step(1, kFrame);
    state.PauseTiming();
    world.Restart();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_LoadFifteenFullLevels)->Unit(benchmark::kMillisecond)->MinTime(3);

// The longest of the frames from the switch from level 1 to level 2 (the controller hides the level played
// and shows the next) to a second after it.
void BM_LevelSwitchLongestFrame(benchmark::State& state) {
  const std::filesystem::path file = FullScene();
  engine::TestWorld world(game::Register);
  double longest = 0, sum = 0;
  int runs = 0;
  for (auto _ : state) {
    state.PauseTiming();
    StartAt(1);
    if (const auto error = world.LoadSceneFile(file)) {
      state.SkipWithError(error->c_str());
      return;
    }
    world.Step(30, kFrame);
    state.ResumeTiming();
    auto* controller = game::GameController::OfGamePlay();
    if (!controller) {
      state.SkipWithError("no GameController on \"GamePlay\"");
      return;
    }
    double worst = 0;
    const auto begin = std::chrono::steady_clock::now();
    controller->ShowNewLevelInstructions();
    world.Step(1, kFrame);
    worst = Milliseconds(std::chrono::steady_clock::now() - begin);
    for (int frame = 0; frame < 60; ++frame) {
      const auto start = std::chrono::steady_clock::now();
      world.Step(1, kFrame);
      worst = std::max(worst, Milliseconds(std::chrono::steady_clock::now() - start));
    }
    longest = std::max(longest, worst);
    sum += worst;
    ++runs;
    state.SetIterationTime(worst / 1000.0);
    state.PauseTiming();
    world.Restart();
    state.ResumeTiming();
  }
  state.counters["longest_ms"] = longest;
  state.counters["mean_longest_ms"] = runs ? sum / runs : 0;
}
BENCHMARK(BM_LevelSwitchLongestFrame)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10);

// The memory of the load with the OpenGL renderer (SDL's offscreen driver): resident memory after the first
// frame, against before the world was made. Run it alone (--benchmark_filter=Memory) for the process's
// figures: the peak is the whole process's.
void BM_FifteenFullLevelsMemoryGl(benchmark::State& state) {
  const std::filesystem::path file = FullScene();
  const double before = ResidentMb();
  double after = 0;
  for (auto _ : state) {
    engine::TestWorld world(game::Register);
    const auto window = bench::OffscreenGl(world, state);
    if (!window) return;
    StartAt(1);
    if (const auto problem = world.LoadSceneFile(file)) {
      state.SkipWithError(problem->c_str());
      return;
    }
    world.Step(1, kFrame);
    window->Present();
    after = ResidentMb();
  }
  state.counters["resident_mb"] = after;
  state.counters["load_mb"] = after - before;
  state.counters["peak_mb"] = PeakResidentMb();
}
BENCHMARK(BM_FifteenFullLevelsMemoryGl)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

#include "engine/platform/Debug.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/SettingsStore.h"

namespace {

// One write-through set per iteration on a store in its own temporary folder, as the game does when a
// level is unlocked or a toggle flipped.
void PlayerPrefsSetIntWrittenThrough(benchmark::State& state) {
  std::string pattern = (std::filesystem::temp_directory_path() / "riverbound-bench-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) {
    state.SkipWithError("cannot make a temporary folder");
    return;
  }
  const std::filesystem::path dir = pattern;
  {
    auto store = engine::SettingsStore::Open(dir);
    if (!store->persistent()) {
      state.SkipWithError("the store fell back to memory");
    } else {
      engine::PlayerPrefs::Use(store.get());
      int32_t value = 0;
      for (auto _ : state) engine::PlayerPrefs::SetInt("LEVEL_2_LOCKED", value++ & 1);
      engine::PlayerPrefs::Use(nullptr);
    }
  }
  std::error_code ec;
  std::filesystem::remove_all(dir, ec);
}
BENCHMARK(PlayerPrefsSetIntWrittenThrough)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();

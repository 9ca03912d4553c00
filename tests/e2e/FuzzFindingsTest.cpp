#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "engine/platform/SourceTree.h"
#include "engine/testing/TestWorld.h"
#include "fuzz/FuzzInputs.h"
#include "game/register.h"

namespace {

// The inputs the fuzzers found (and the known bad ones they were seeded with) live in tests/fixtures/fuzz/,
// one folder per fuzz target; each goes through what its target does, in the sanitized build: none may
// crash, hang or break a promise of the code it reaches.
enum class Target { SceneLoad, SceneFrames, Replay, Obj };

struct TargetCase {
  const char* folder;
  Target target;
};

std::string ReadAll(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class FuzzFindings : public ::testing::TestWithParam<TargetCase> {};

TEST_P(FuzzFindings, EveryInputEndsCleanly) {
  const TargetCase c = GetParam();
  const std::filesystem::path folder = engine::SourceDir() / "tests" / "fixtures" / "fuzz" / c.folder;
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    if (entry.is_regular_file()) files.push_back(entry.path());
  std::sort(files.begin(), files.end());
  ASSERT_FALSE(files.empty()) << folder;
  engine::TestWorld world(game::Register);
  for (const auto& file : files) {
    const std::string text = ReadAll(file);
    std::optional<std::string> broken;
    switch (c.target) {
      case Target::SceneLoad:
        broken = fuzz::LoadScene(world, text);
        break;
      case Target::SceneFrames:
        broken = fuzz::RunScene(world, text);
        break;
      case Target::Replay:
        broken = fuzz::ParseReplay(text);
        break;
      case Target::Obj:
        broken = fuzz::ReadObj(text);
        break;
    }
    EXPECT_EQ(broken, std::nullopt) << file.filename();
  }
}

INSTANTIATE_TEST_SUITE_P(Targets, FuzzFindings,
                         ::testing::Values(TargetCase{"scene_load", Target::SceneLoad},
                                           TargetCase{"scene_frames", Target::SceneFrames},
                                           TargetCase{"replay", Target::Replay},
                                           TargetCase{"obj", Target::Obj}),
                         [](const auto& info) { return std::string(info.param.folder); });

}  // namespace

/*
 * Checks what analytics writes to disk and how it behaves when it cannot write, plus a few per-run
 * platform values. The first test sends events, flushes, and parses the lines of analytics.jsonl
 * in the world's data folder. The failure tests share WarningsAfterSpoiling, which breaks the
 * target before sending events and counts the logged warnings. The last test runs two worlds in
 * turn to see which state starts afresh.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/platform/Application.h"
#include "engine/platform/Device.h"
#include "engine/services/Analytics.h"
#include "engine/testing/TestWorld.h"

namespace engine {
namespace {

// Line ends are stripped, and a file that cannot be opened gives an empty list.
std::vector<std::string> Lines(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::vector<std::string> out;
  for (std::string line; std::getline(in, line);) out.push_back(line);
  return out;
}

// Counts log lines that start with "warning: " and hold the fragment anywhere in them.
int Warnings(const TestWorld& world, std::string_view fragment) {
  int n = 0;
  for (const auto& l : world.log())
    if (l.starts_with("warning: ") && l.find(fragment) != std::string::npos) ++n;
  return n;
}

TEST(Analytics, EachEventIsOneJsonLineWithItsExactNames) {
  TestWorld world;
  // 30 steps of 0.1 s put the clock at about 3 s, the time expected in the first event. The sum of
  // floats is not exact, hence the tolerance there.
  world.Step(30, 0.1f);
  EXPECT_TRUE(Analytics::CustomEvent("GamePlay", {{"TimeOver", "None"}}));
  EXPECT_TRUE(Analytics::CustomEvent("LevelsSelection", {{"LevelsSelected", "Selected Level = 3"}}));
  // The quote and the newline must be escaped; a raw newline would split this event and make more
  // than three lines.
  EXPECT_TRUE(Analytics::CustomEvent("MainMenu", {{"QuitedGame", "quote \" and\nnewline"}}));
  // Flushed before reading, so the file holds all three events.
  EXPECT_TRUE(Analytics::Flush());

  const auto lines = Lines(world.dataDir() / "analytics.jsonl");
  ASSERT_EQ(lines.size(), 3u);
  // ordered_json keeps the keys as they stand in the file. Plain json sorts them, which would give
  // event, params, time whatever order was written.
  const auto first = nlohmann::ordered_json::parse(lines[0]);
  std::vector<std::string> keys;
  for (const auto& [key, value] : first.items()) keys.push_back(key);
  EXPECT_EQ(keys, (std::vector<std::string>{"event", "params", "time"}));
  EXPECT_EQ(first["event"], "GamePlay");
  EXPECT_EQ(first["params"], nlohmann::ordered_json({{"TimeOver", "None"}})) << "exactly one parameter";
  ASSERT_TRUE(first["time"].is_number());
  EXPECT_NEAR(first["time"].get<double>(), 3.0, 1e-5) << "seconds since start";
  EXPECT_EQ(nlohmann::json::parse(lines[1])["params"]["LevelsSelected"], "Selected Level = 3");
  EXPECT_EQ(nlohmann::json::parse(lines[2])["params"]["QuitedGame"], "quote \" and\nnewline");
}

// Sends a few events into a folder spoilt by `spoil` and returns how many warnings the run logged.
int WarningsAfterSpoiling(void (*spoil)(const std::filesystem::path& dataDir)) {
  TestWorld world;
  spoil(world.dataDir());
  // Five events, each with a flush and a frame, so a warning for every failure would count five
  // instead of one.
  for (int i = 0; i < 5; ++i) {
    Analytics::CustomEvent("GamePlay", {{"LevelFailed", "=" + std::to_string(i)}});
    Analytics::Flush();
    world.Step();
  }
  return Warnings(world, "analytics");
}

TEST(Analytics, AnUnwritableFileOrAFullDiskDropsEventsWithOneWarning) {
  EXPECT_EQ(WarningsAfterSpoiling([](const std::filesystem::path& d) {
              // A folder cannot be opened for writing, so this fails at the open.
              std::filesystem::create_directory(d / "analytics.jsonl");
            }),
            1)
      << "the file's place is taken by a folder";
  EXPECT_EQ(WarningsAfterSpoiling([](const std::filesystem::path& d) {
              // On Linux /dev/full opens normally and fails each write with a disk-full error, so
              // this reaches the write path instead of the open.
              std::filesystem::create_symlink("/dev/full", d / "analytics.jsonl");
            }),
            1)
      << "the disk is full";
}

TEST(Analytics, AnUnwritableFolderDropsEventsWithOneWarning) {
  // A regular file where the folder should be: nothing can be made inside it, whoever runs the game.
  EXPECT_EQ(WarningsAfterSpoiling([](const std::filesystem::path& d) {
              // The temporary stream closes at the end of the statement, so the file is in place
              // before Open is pointed at a path beneath it.
              std::ofstream(d / "not-a-folder") << "taken";
              Analytics::Open(d / "not-a-folder");
            }),
            1);
}

TEST(Services, QuitEndsTheFrameLoopAndVibrationsAreCountedPerRun) {
  {
    TestWorld world;
    EXPECT_FALSE(world.engine().quitRequested());
    // Quit raises a request that can be read at once; the code after it still runs.
    Application::Quit();
    EXPECT_TRUE(world.engine().quitRequested());
    Device::Vibrate();
    Device::Vibrate();
    EXPECT_EQ(Device::vibrateCount(), 2);
  }
  // The first world is gone by now, so the count of two vibrations must not carry over.
  TestWorld next;
  EXPECT_EQ(Device::vibrateCount(), 0) << "a fresh run starts with none";
  EXPECT_TRUE(Application::isHeadless());
}

}  // namespace
}  // namespace engine

/*
 * Checks that a message reaches the listeners, stderr and the log file, each in its own form:
 * listeners get the level and the bare text, stderr puts a prefix on warnings and errors, and the
 * file adds a time and the level to each line. LogCapture records messages and silences stderr,
 * while CaptureStderr redirects the real descriptor for tests that read the terminal output. Quiet
 * mode, the terminal level, the listeners and the open file are shared by the whole process, so
 * tests undo what they change.
 */
#include "engine/platform/Debug.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <functional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "PlatformTestSupport.h"

namespace engine {
namespace {

using testing::LogCapture;
using testing::ReadBytes;
using testing::TempDir;

// Runs `body` with fd 2 sent to a file and returns what was written there.
std::string CaptureStderr(const std::function<void()>& body) {
  TempDir dir;
  const auto path = dir.path() / "stderr.txt";
  // Sends text already buffered to the real stderr, so that it does not end up in the file.
  std::fflush(stderr);
  const int saved = dup(STDERR_FILENO);
  const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  // Swapping the descriptor instead of the stream also catches writes that bypass stdio. The
  // number fd can be closed at once, because descriptor 2 now keeps the file open.
  dup2(fd, STDERR_FILENO);
  close(fd);
  body();
  // Anything still buffered must leave while descriptor 2 points to the file, or it would go to
  // the terminal and be missing from the result.
  std::fflush(stderr);
  dup2(saved, STDERR_FILENO);
  close(saved);
  return ReadBytes(path);
}

TEST(Debug, EachLevelReachesListenersWithItsFormattedText) {
  struct Case {
    const char* name;
    std::function<void()> log;
    LogLevel level;
    std::string text;
  };
  const std::string owned = "owned text";
  // A message without arguments is taken as plain text, so its braces stay; with arguments it is a
  // format, so {:.2f} and 1.5 give 1.50.
  const std::vector<Case> cases = {
      {"plain info", [] { Debug::Log("hello"); }, LogLevel::Info, "hello"},
      {"formatted info", [] { Debug::Log("loaded {} objects from '{}'", 3, "Gameplay"); }, LogLevel::Info,
       "loaded 3 objects from 'Gameplay'"},
      {"std::string argument", [&] { Debug::Log(owned); }, LogLevel::Info, "owned text"},
      {"braces in a plain message are kept", [] { Debug::LogWarning("key '{}' odd"); }, LogLevel::Warning,
       "key '{}' odd"},
      {"formatted warning", [] { Debug::LogWarning("layer {} is outside 0..31", 40); }, LogLevel::Warning,
       "layer 40 is outside 0..31"},
      {"formatted error", [] { Debug::LogError("{:.2f} m", 1.5); }, LogLevel::Error, "1.50 m"},
  };
  for (const Case& c : cases) {
    LogCapture log;
    c.log();
    ASSERT_EQ(log.lines().size(), 1u) << c.name;
    EXPECT_EQ(log.lines()[0].level, c.level) << c.name;
    EXPECT_EQ(log.lines()[0].text, c.text) << c.name;
  }
}

TEST(Debug, StderrGetsOneLinePerMessageWithLevelPrefixUnlessQuiet) {
  const std::string loud = CaptureStderr([] {
    // Set outright, so the result does not depend on what ran before.
    Debug::SetQuiet(false);
    Debug::Log("ready");
    Debug::LogWarning("slow frame {} ms", 40);
    Debug::LogError("missing clip");
  });
  EXPECT_EQ(loud, "ready\nwarning: slow frame 40 ms\nerror: missing clip\n");

  LogCapture log;  // quiet while it lives
  // Quiet holds back stderr only; the listener behind log still gets the line.
  const std::string quiet = CaptureStderr([] { Debug::LogError("not shown"); });
  EXPECT_EQ(quiet, "");
  EXPECT_EQ(log.Of(LogLevel::Error).size(), 1u);
}

TEST(Debug, BelowTheTerminalLevelLinesGoOnlyToTheFileAndTheListeners) {
  TempDir dir;
  ASSERT_TRUE(Debug::OpenLogFile(dir.path()));
  std::vector<std::string> heard;
  // A bare listener is used because a LogCapture would silence the very output this test reads.
  const int id = Debug::AddListener([&heard](LogLevel, std::string_view text) { heard.emplace_back(text); });
  const std::string terminal = CaptureStderr([] {
    Debug::SetQuiet(false);
    Debug::SetTerminalLevel(LogLevel::Warning);
    Debug::Log("routine");
    Debug::LogWarning("slow frame");
    Debug::LogError("missing clip");
    // Lets info lines through again, for the last message here and for the tests that follow.
    Debug::SetTerminalLevel(LogLevel::Info);
    Debug::Log("verbose again");
  });
  Debug::RemoveListener(id);
  Debug::CloseLogFile();
  EXPECT_EQ(terminal, "warning: slow frame\nerror: missing clip\nverbose again\n");
  EXPECT_EQ(heard, (std::vector<std::string>{"routine", "slow frame", "missing clip", "verbose again"}));
  const std::string file = ReadBytes(dir.path() / "riverbound.log");
  // The line held back from the terminal is in the file, with its level spelled out even for info.
  EXPECT_NE(file.find("[info] routine"), std::string::npos) << file;
}

TEST(Debug, LogFileGetsTimestampedLinesFlushedAtOnceAndAppendsAcrossOpens) {
  TempDir dir;
  LogCapture log;
  ASSERT_TRUE(Debug::OpenLogFile(dir.path()));
  EXPECT_EQ(Debug::LogFilePath(), dir.path() / "riverbound.log");
  Debug::Log("first {}", 1);
  Debug::LogWarning("second");
  // Read while still open: a crash right after a line must not lose it.
  const std::string whileOpen = ReadBytes(dir.path() / "riverbound.log");
  Debug::CloseLogFile();
  // Only the listener gets this one; its absence from the texts below shows that closing took
  // effect.
  Debug::Log("not in the file");
  // Opening the same folder again must append: truncating would lose the first two lines.
  ASSERT_TRUE(Debug::OpenLogFile(dir.path()));
  Debug::LogError("third");
  Debug::CloseLogFile();

  // Group 1 is the level and group 2 the message. The whole line has to match, so stray text or a
  // broken line fails the test.
  const std::regex lineShape(R"(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}Z \[(info|warning|error)\] (.*))");
  std::vector<std::string> levels;
  std::vector<std::string> texts;
  std::istringstream lines(ReadBytes(dir.path() / "riverbound.log"));
  for (std::string line; std::getline(lines, line);) {
    std::smatch m;
    ASSERT_TRUE(std::regex_match(line, m, lineShape)) << line;
    levels.push_back(m[1]);
    texts.push_back(m[2]);
  }
  EXPECT_EQ(levels, (std::vector<std::string>{"info", "warning", "error"}));
  EXPECT_EQ(texts, (std::vector<std::string>{"first 1", "second", "third"}));
  EXPECT_NE(whileOpen.find("second"), std::string::npos);
  EXPECT_TRUE(log.Of(LogLevel::Error).size() == 1u);  // only "third"; opening raised nothing
}

TEST(Debug, UnopenableLogFileIsReportedOnceAndLoggingGoesOn) {
  TempDir dir;
  LogCapture log;
  // A missing parent folder makes the open fail for every user, whereas permissions would not stop
  // root.
  EXPECT_FALSE(Debug::OpenLogFile(dir.path() / "no" / "such" / "folder"));
  EXPECT_TRUE(Debug::LogFilePath().empty());
  Debug::Log("still logging");
  Debug::LogWarning("and again");
  const auto errors = log.Of(LogLevel::Error);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find((dir.path() / "no" / "such" / "folder" / "riverbound.log").string()),
            std::string::npos)
      << errors[0];
  // One error for the failed open plus the two messages makes three: later lines do not report the
  // file again.
  EXPECT_EQ(log.lines().size(), 3u);
}

TEST(Debug, ListenerMayRemoveItselfOrAddAnotherWhileBeingCalled) {
  LogCapture log;
  std::vector<std::string> once;
  std::vector<std::string> late;
  // The ids live outside the callbacks and are captured by reference, because a listener's own id
  // is known only once AddListener has returned.
  int onceId = 0;
  int lateId = 0;
  onceId = Debug::AddListener([&](LogLevel, std::string_view text) {
    once.emplace_back(text);
    // The listener list changes here while it is being called. The callback goes on to use its
    // captures after removing itself, so they have to stay valid until it returns.
    Debug::RemoveListener(onceId);
    if (lateId == 0) {
      lateId = Debug::AddListener([&](LogLevel, std::string_view t) { late.emplace_back(t); });
    }
  });
  Debug::Log("a");
  Debug::Log("b");
  Debug::RemoveListener(lateId);
  Debug::Log("c");
  EXPECT_EQ(once, (std::vector<std::string>{"a"}));
  // Whether the new listener also hears "a", the message during which it was added, is left open,
  // so only its last entry is checked.
  EXPECT_EQ(late.back(), "b");
  EXPECT_EQ(std::count(late.begin(), late.end(), "c"), 0);
  EXPECT_EQ(log.lines().size(), 3u);
}

}  // namespace
}  // namespace engine

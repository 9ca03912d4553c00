/*
 * Delivers log lines to stderr, an optional log file and registered listeners. The logging calls
 * meet in Debug::Write, which holds one recursive mutex until a line has reached all its outputs,
 * so lines from different threads do not mix. The setters and listener changes take the same mutex
 * over one shared LogState. A listener removed during dispatch is just marked, and the outermost
 * Write erases it.
 */
#include "engine/platform/Debug.h"

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <map>
#include <mutex>
#include <string>

namespace engine {
namespace {

struct LogState {
  // Recursive so that a listener may itself log or add and remove listeners.
  std::recursive_mutex mutex;
  std::FILE* file = nullptr;
  std::filesystem::path filePath;
  bool quiet = false;
  LogLevel terminalLevel = LogLevel::Info;
  // Ids count up from 1 and are not reused, so a stale id cannot remove a newer listener.
  int nextId = 1;
  // Write calls now in their listener loop, one inside another: 2 while a listener's own log line
  // is being delivered.
  int dispatchDepth = 0;
  bool removedDuringDispatch = false;
  struct Entry {
    Debug::Listener listener;
    bool removed = false;
  };
  // A map so that adding a listener during dispatch never moves the one being called.
  std::map<int, Entry> listeners;
};

LogState& State() {
  static LogState state;
  return state;
}

// Info has no prefix on the terminal, whereas Tag names it in the file.
std::string_view Prefix(LogLevel level) {
  switch (level) {
    case LogLevel::Warning:
      return "warning: ";
    case LogLevel::Error:
      return "error: ";
    case LogLevel::Info:
      break;
  }
  return "";
}

std::string_view Tag(LogLevel level) {
  switch (level) {
    case LogLevel::Warning:
      return "warning";
    case LogLevel::Error:
      return "error";
    case LogLevel::Info:
      break;
  }
  return "info";
}

void AppendTimestamp(fmt::memory_buffer& out) {
  const auto now = std::chrono::system_clock::now();
  const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  // The remainder keeps the part below a second: 5123 ms gives 123.
  const auto millis =
      std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
  std::tm utc{};
  gmtime_r(&seconds, &utc);
  // tm_year counts from 1900 and tm_mon from 0, so 124 and 2 print as 2024-03.
  fmt::format_to(std::back_inserter(out), "{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:03}Z", utc.tm_year + 1900,
                 utc.tm_mon + 1, utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec, millis);
}

}  // namespace

void Debug::Log(std::string_view message) {
  Write(LogLevel::Info, message);
}
void Debug::LogWarning(std::string_view message) {
  Write(LogLevel::Warning, message);
}
void Debug::LogError(std::string_view message) {
  Write(LogLevel::Error, message);
}

void Debug::Write(LogLevel level, std::string_view message) {
  LogState& state = State();
  std::lock_guard lock(state.mutex);
  // Levels compare in enum order, Info < Warning < Error, so a terminal level of Warning holds
  // back Info.
  if (!state.quiet && level >= state.terminalLevel) {
    // One write call per line, so lines of several threads or processes do not interleave.
    fmt::memory_buffer line;
    fmt::format_to(std::back_inserter(line), "{}{}\n", Prefix(level), message);
    std::fwrite(line.data(), 1, line.size(), stderr);
  }
  if (state.file != nullptr) {
    fmt::memory_buffer line;
    AppendTimestamp(line);
    fmt::format_to(std::back_inserter(line), " [{}] {}\n", Tag(level), message);
    // Flushing each line hands it to the system at once, and brings out write errors that fwrite's
    // buffering would hide.
    const bool written =
        std::fwrite(line.data(), 1, line.size(), state.file) == line.size() && std::fflush(state.file) == 0;
    if (!written) {
      // Saved first, since fclose may overwrite errno.
      const int error = errno;
      std::fclose(state.file);
      state.file = nullptr;
      // Straight to stderr: going through Write again would only fail the same way.
      fmt::print(stderr, "error: cannot write log file '{}': {}; logging to stderr only\n",
                 state.filePath.string(), std::strerror(error));
      state.filePath.clear();
    }
  }
  ++state.dispatchDepth;
  // A listener added during this loop gets a higher id, so it lands further on in the map and
  // still receives the current line.
  for (auto& [id, entry] : state.listeners) {
    if (!entry.removed) entry.listener(level, message);
  }
  // Erasing waits for depth 0: when a nested Write goes from 2 to 1, the outer loop still holds an
  // iterator that erasing could invalidate.
  if (--state.dispatchDepth == 0 && state.removedDuringDispatch) {
    std::erase_if(state.listeners, [](const auto& entry) { return entry.second.removed; });
    state.removedDuringDispatch = false;
  }
}

bool Debug::OpenLogFile(const std::filesystem::path& dir) {
  LogState& state = State();
  std::lock_guard lock(state.mutex);
  // Takes the mutex a second time, which the recursive type allows. The old file is closed before
  // the new one is tried, so a failed open leaves no log file.
  CloseLogFile();
  const std::filesystem::path path = dir / "riverbound.log";
  // "e": the log must not leak into processes the game starts (a browser for a web address).
  std::FILE* file = std::fopen(path.c_str(), "ae");
  if (file == nullptr) {
    LogError("cannot open log file '{}': {}; logging to stderr only", path.string(), std::strerror(errno));
    return false;
  }
  state.file = file;
  state.filePath = path;
  return true;
}

void Debug::CloseLogFile() {
  LogState& state = State();
  std::lock_guard lock(state.mutex);
  if (state.file != nullptr) std::fclose(state.file);
  state.file = nullptr;
  state.filePath.clear();
}

std::filesystem::path Debug::LogFilePath() {
  LogState& state = State();
  std::lock_guard lock(state.mutex);
  return state.filePath;
}

int Debug::AddListener(Listener listener) {
  LogState& state = State();
  std::lock_guard lock(state.mutex);
  const int id = state.nextId++;
  // An empty function gets an id but no entry, because calling it in Write would throw; removing
  // that id later does nothing.
  if (listener) state.listeners.emplace(id, LogState::Entry{std::move(listener)});
  return id;
}

void Debug::RemoveListener(int id) {
  LogState& state = State();
  std::lock_guard lock(state.mutex);
  const auto it = state.listeners.find(id);
  if (it == state.listeners.end()) return;
  // With the mutex held, a depth above 0 means this very thread is inside a dispatch, as others
  // would be waiting for the lock.
  if (state.dispatchDepth > 0) {
    // The listener may be running right now: it stays alive until dispatch is over.
    it->second.removed = true;
    state.removedDuringDispatch = true;
  } else {
    state.listeners.erase(it);
  }
}

void Debug::SetTerminalLevel(LogLevel lowest) {
  LogState& state = State();
  std::lock_guard lock(state.mutex);
  state.terminalLevel = lowest;
}

void Debug::SetQuiet(bool quiet) {
  LogState& state = State();
  std::lock_guard lock(state.mutex);
  state.quiet = quiet;
}

}  // namespace engine

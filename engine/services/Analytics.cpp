/*
 * Appends custom events to a text file as JSON lines, through one process-wide state holding the
 * path, the open handle and a warned flag. Open only sets the path; the first event opens the file
 * in append mode, so earlier lines stay. Events sit in the stdio buffer until it fills or Flush or
 * Close pushes them out.
 */
#include "engine/services/Analytics.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <nlohmann/json.hpp>

#include "engine/core/Time.h"
#include "engine/platform/Debug.h"

namespace engine {

namespace {
struct AnalyticsState {
  std::filesystem::path file;
  std::FILE* out = nullptr;
  bool warned = false;
};
AnalyticsState& State() {
  static AnalyticsState state;
  return state;
}

void Warn(AnalyticsState& s, const char* what) {
  // One warning per Open: a failing disk would otherwise log at every event.
  if (s.warned) return;
  s.warned = true;
  Debug::LogWarning("analytics: cannot {} '{}' ({}); events are dropped", what, s.file.string(),
                    std::strerror(errno));
}
}  // namespace

void Analytics::Open(const std::filesystem::path& dataDir) {
  Close();
  AnalyticsState& s = State();
  s.file = dataDir.empty() ? std::filesystem::path() : dataDir / "analytics.jsonl";
  s.warned = false;
}

void Analytics::Close() {
  AnalyticsState& s = State();
  if (s.out) {
    // The path is cleared only after this, because a failed flush names the file in its warning.
    Flush();
    std::fclose(s.out);
    s.out = nullptr;
  }
  s.file.clear();
}

std::filesystem::path Analytics::filePath() {
  return State().file;
}

bool Analytics::CustomEvent(std::string_view name, const std::map<std::string, std::string>& params) {
  AnalyticsState& s = State();
  if (s.file.empty()) return false;
  if (!s.out) {
    s.out = std::fopen(s.file.c_str(), "a");
    // The handle stays null on failure, so the next event tries to open the file again.
    if (!s.out) {
      Warn(s, "open");
      return false;
    }
  }
  nlohmann::ordered_json line;
  line["event"] = std::string(name);
  line["params"] = nlohmann::ordered_json::object();
  for (const auto& [key, value] : params) line["params"][key] = value;
  line["time"] = Time::realtimeSinceStartup;
  // Indent -1 keeps the event on one line, and the replace handler substitutes invalid UTF-8 where
  // dump would otherwise throw.
  const std::string text = line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";
  if (std::fwrite(text.data(), 1, text.size(), s.out) != text.size()) {
    Warn(s, "write to");
    std::clearerr(s.out);
    return false;
  }
  return true;
}

bool Analytics::Flush() {
  AnalyticsState& s = State();
  if (!s.out) return false;
  if (std::fflush(s.out) != 0) {
    Warn(s, "write to");
    std::clearerr(s.out);
    return false;
  }
  return true;
}

}  // namespace engine

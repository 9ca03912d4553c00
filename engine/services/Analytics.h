#pragma once
#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace engine {

/// The analytics service: each custom event becomes one JSON line
/// `{"event": name, "params": {...}, "time": seconds since start}` in `<data folder>/analytics.jsonl`.
/// A folder that cannot be written (read-only, disk full) drops events with one warning and never stops
/// the game.
class Analytics {
 public:
  /// Sends events to `<dataDir>/analytics.jsonl` from now on (the services install this at start). The file
  /// is opened at the first event.
  static void Open(const std::filesystem::path& dataDir);
  /// Writes what is queued and lets the file go.
  static void Close();

  /// Queues one event; false when it was dropped (no folder, or the folder cannot be written).
  static bool CustomEvent(std::string_view name, const std::map<std::string, std::string>& params = {});
  /// Writes every queued event to the file now.
  static bool Flush();

  /// Whether the service starts with the game (it does; the game logs this with its events).
  static bool initializeOnStartup() { return true; }
  /// The file events go to, or empty before Open.
  static std::filesystem::path filePath();
};

}  // namespace engine

#pragma once

#include <fmt/format.h>

#include <filesystem>
#include <functional>
#include <string_view>
#include <utility>

namespace engine {

enum class LogLevel { Info, Warning, Error };

/// The engine's log: every line is appended to the log file once one is open, and lines from the terminal
/// level up go to stderr as well (every line unless SetTerminalLevel says otherwise).
struct Debug {
  using Listener = std::function<void(LogLevel, std::string_view)>;

  /// Logs one line; may be called before any log file is open (then it goes to stderr only).
  static void Log(std::string_view message);
  static void LogWarning(std::string_view message);
  static void LogError(std::string_view message);

  template <typename... Args>
  requires(sizeof...(Args) > 0) static void Log(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
  }
  template <typename... Args>
  requires(sizeof...(Args) > 0) static void LogWarning(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
  }
  template <typename... Args>
  requires(sizeof...(Args) > 0) static void LogError(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
  }

  /// What every Log call comes down to; safe from any thread.
  static void Write(LogLevel level, std::string_view message);

  /// Starts appending to `<dir>/riverbound.log` (closing any earlier file). The folder must exist; when the
  /// file cannot be opened that is reported once and logging goes on to stderr only.
  static bool OpenLogFile(const std::filesystem::path& dir);
  static void CloseLogFile();
  /// The open log file, or an empty path.
  static std::filesystem::path LogFilePath();

  /// Listeners see every line, also while quiet; one may be added or removed from inside a listener.
  static int AddListener(Listener listener);
  static void RemoveListener(int id);
  /// Silences stderr (tests); the log file and listeners still get every line.
  static void SetQuiet(bool quiet);
  /// The lowest level shown on stderr (Info, the default, shows every line; Warning keeps routine lines to
  /// the log file and the listeners).
  static void SetTerminalLevel(LogLevel lowest);
};

}  // namespace engine

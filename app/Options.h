#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace app {

/// What the command line asked for.
struct Options {
  bool help = false;
  bool version = false;
  bool headless = false;
  std::optional<long> frames;  ///< run this many frames, then exit
  /// The scene to start in: a build list name, or a scene file's path (ending in .json); default: the first
  /// scene of the build list.
  std::optional<std::string> scene;
  std::filesystem::path dataDir;
  bool mute = false;         ///< no sound at all
  bool offline = false;      ///< the network reads as unreachable (adverts, the menu's loading panel)
  std::optional<int> level;  ///< the level the game state starts with (1 to 15)
  /// Draw offscreen (no display needed) and write the last frame as a PNG here.
  std::optional<std::filesystem::path> screenshot;
  std::optional<std::filesystem::path> replay;  ///< a recorded input script to play
  std::optional<std::filesystem::path> record;  ///< where to write the controls pressed in this run
  std::optional<int> autoplay;                  ///< the level the autopilot drives to its goal
  bool printState = false;                      ///< print the final state (and its hash) at the end
  bool verbose = false;  ///< every log line on the terminal, not only warnings and errors
};

/// Reads the arguments; on a bad one, `error` names it and the result is empty.
std::optional<Options> ParseOptions(const std::vector<std::string>& args, std::string& error);
std::string Usage();

/// How many frames the run may last; none: until it ends by itself (window closed, quit, a result). With a
/// replay and no --frames, a second past its last press (`lastReplayFrame`), however late that is.
std::optional<long> FrameLimit(const Options& o, std::optional<int64_t> lastReplayFrame);

/// Empty when `file` can be written (made and removed again when it did not exist), else why not, for the
/// options that write a file at the end of a run.
std::string WhyNotWritable(const std::filesystem::path& file);

}  // namespace app

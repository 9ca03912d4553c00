#pragma once
#include <filesystem>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace app {

/// The controls a run can meet, read from scene files before anything runs: the objects that carry a button,
/// toggle or pedal, and the fixed controls whose pieces some scene has. A replay names its controls against
/// this, so that one file can drive a run through every scene of the build list.
class ControlCatalog {
 public:
  /// Reads the files and what they include; a file that does not parse adds nothing (the scene loader
  /// reports it when a run reaches it). False with `error` set only for a problem of its own.
  bool Read(const std::vector<std::filesystem::path>& sceneFiles, std::string& error);
  /// The scene files of the running engine's build list, plus `extra` (a scene given by path) when set.
  static std::vector<std::filesystem::path> BuildListFiles(const std::filesystem::path& extra);

  bool Has(std::string_view control) const;
  /// Whether the throttle lever can take `value`: it lies within the range of some slider of the scenes.
  bool LeverRangeHas(float value) const;

 private:
  bool ReadFile(const std::filesystem::path& file, std::string& error, int depth);
  std::set<std::string, std::less<>> pressable_;       // objects with a button or toggle
  std::set<std::string, std::less<>> pedals_;          // objects with a pedal
  std::set<std::string, std::less<>> components_;      // every component type some scene uses
  std::set<std::string, std::less<>> objects_;         // every object name
  std::vector<std::pair<float, float>> sliderRanges_;  // minValue, maxValue of every slider
};

}  // namespace app

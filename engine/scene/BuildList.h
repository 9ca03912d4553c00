#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// The game's scenes in build order (content/scenes/build.json): each has an index by its place in the list
/// and a name to load it by.
class BuildList {
 public:
  struct Entry {
    std::string name;
    std::filesystem::path file;  ///< the scene file, found next to the list
  };

  /// Reads `{"scenes": [{"name": "Loading", "file": "Loading.scene.json"}, ...]}`. On a bad or missing file
  /// the result is empty and `error` names the file and the JSON pointer of what is wrong.
  static std::optional<BuildList> Load(const std::filesystem::path& file, std::string_view display,
                                       std::string& error);

  /// The index of the scene of that name, or -1.
  int IndexOf(std::string_view name) const;
  /// The scene at `index`, or null outside the list.
  const Entry* At(int index) const;
  int size() const { return static_cast<int>(entries_.size()); }
  /// "Loading, LevelSelection, ..." for messages.
  std::string Names() const;

 private:
  std::vector<Entry> entries_;
};

}  // namespace engine

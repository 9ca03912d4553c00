#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AudioMixer;

/// A handle to one group of a mixer, as an audio source names its output. An empty handle routes straight
/// to the listener.
struct AudioMixerGroup {
  std::shared_ptr<AudioMixer> mixer;
  int index = -1;

  explicit operator bool() const { return mixer && index >= 0; }
  /// The group's name, or empty for an empty handle.
  std::string_view name() const;
  /// Linear gain of this group and every group above it (1 for an empty handle).
  float gain() const;
  bool operator==(const AudioMixerGroup& o) const { return mixer == o.mixer && index == o.index; }
};

/// A tree of groups ("Master" at the root) whose volumes in dB scale the sources routed to them, and named
/// float parameters, each exposed to scripts under a name and usually bound to one group's volume.
class AudioMixer : public std::enable_shared_from_this<AudioMixer> {
 public:
  /// A mixer with its "Master" group only.
  static std::shared_ptr<AudioMixer> Create(std::string name);
  /// Loads a mixer file (JSON; relative paths are under the content folder), or returns the one already
  /// loaded from it. On failure returns null and sets `error` naming the file and the JSON pointer.
  static std::shared_ptr<AudioMixer> Load(const std::filesystem::path& file, std::string& error);
  static void ClearCache();

  explicit AudioMixer(std::string name);

  const std::string& name() const { return name_; }
  const std::filesystem::path& path() const { return path_; }

  /// Adds a group under `parent` (0 is "Master") at `volumeDb`; returns its index.
  int AddGroup(std::string name, int parent = 0, float volumeDb = 0);
  /// The group of that name, or an empty handle.
  AudioMixerGroup FindGroup(std::string_view name);
  int groupCount() const { return static_cast<int>(groups_.size()); }
  const std::string& groupName(int index) const { return groups_[static_cast<size_t>(index)].name; }
  /// Linear gain of the group times that of every group above it.
  float GroupGain(int index) const;

  /// Exposes a parameter bound to the volume (dB) of `group`; its value starts as the group's volume.
  void ExposeVolume(std::string parameter, int group);
  /// Exposes a plain parameter that scales nothing, starting at `value`.
  void ExposeParameter(std::string parameter, float value);

  /// Sets an exposed parameter; false (and nothing changes) for a name that is not exposed.
  bool SetFloat(std::string_view parameter, float value);
  /// Reads an exposed parameter into `value`; false for a name that is not exposed.
  bool GetFloat(std::string_view parameter, float& value) const;
  /// Puts an exposed parameter back to the value it had when exposed; false for an unknown name.
  bool ClearFloat(std::string_view parameter);

  /// Below this a volume is silence.
  static constexpr float kSilentDb = -80.0f;
  static float DbToGain(float db);

 private:
  struct Group {
    std::string name;
    int parent;
    float volumeDb;
    float gain;  // this group and its ancestors, kept current on every change
  };
  struct Parameter {
    std::string name;
    int group;  // -1: bound to nothing
    float value;
    float initial;
  };
  Parameter* FindParameter(std::string_view name);
  void RefreshGains();

  std::string name_;
  std::filesystem::path path_;
  std::vector<Group> groups_;
  std::vector<Parameter> parameters_;
};

}  // namespace engine

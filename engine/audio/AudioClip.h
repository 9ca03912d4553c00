#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace engine {

/// A sound held in memory as 16-bit samples (mono or interleaved stereo), loaded from a WAV file or made in
/// code. Clips loaded from files are shared: loading the same path again returns the same clip.
class AudioClip {
 public:
  /// Loads `file` (relative paths are under the content folder), or returns the clip already loaded from it.
  /// On failure returns null and sets `error` to a message naming the file and the reason.
  static std::shared_ptr<AudioClip> Load(const std::filesystem::path& file, std::string& error);
  /// The same, logging the error instead.
  static std::shared_ptr<AudioClip> Load(const std::filesystem::path& file);
  /// A clip from samples made in code (tests, generated tones); never cached.
  static std::shared_ptr<AudioClip> Create(std::string name, std::vector<int16_t> samples, int channels,
                                           int frequency);

  /// Where relative paths are looked up; the audio subsystem sets it to the content folder at start.
  static void SetContentRoot(std::filesystem::path root);
  static const std::filesystem::path& contentRoot();
  /// Forgets every loaded clip (clips still in use stay alive with their users).
  static void ClearCache();

  AudioClip(std::string name, std::filesystem::path path, std::vector<int16_t> samples, int channels,
            int frequency);
  AudioClip(const AudioClip&) = delete;
  AudioClip& operator=(const AudioClip&) = delete;

  /// The file name without its extension, or the name given in code.
  const std::string& name() const { return name_; }
  /// The path it was loaded by, as written in the scene (relative to the content folder), or empty.
  const std::filesystem::path& path() const { return path_; }
  int channels() const { return channels_; }
  int frequency() const { return frequency_; }
  /// Sample frames (one sample per channel each).
  int samples() const { return frames_; }
  /// Duration in seconds.
  double length() const { return frequency_ > 0 ? static_cast<double>(frames_) / frequency_ : 0.0; }
  const std::vector<int16_t>& data() const { return data_; }
  /// Unique for the process, so backends can key their buffers without holding the clip.
  uint64_t id() const { return id_; }

 private:
  std::string name_;
  std::filesystem::path path_;
  std::vector<int16_t> data_;
  int channels_;
  int frequency_;
  int frames_;
  uint64_t id_;
};

}  // namespace engine

/*
 * Decodes sound files through libsndfile into 16-bit samples held in memory and shares each result
 * by path. A load resolves the path, looks in the cache, checks the file and then its header, and
 * only then reads the samples and caches the clip. Relative paths depend on the content root, so
 * it has to be set before they are loaded. Clips built from samples in code skip the cache.
 */
#include "engine/audio/AudioClip.h"

#include <sndfile.h>

#include <atomic>
#include <map>
#include <utility>

#include "engine/platform/Debug.h"
#include "engine/platform/RegularFile.h"

namespace engine {

namespace {
std::filesystem::path& ContentRoot() {
  static std::filesystem::path root;
  return root;
}
std::map<std::filesystem::path, std::shared_ptr<AudioClip>>& Cache() {
  static std::map<std::filesystem::path, std::shared_ptr<AudioClip>> cache;
  return cache;
}
// Counting starts at 1, so 0 stays free to mean no clip.
uint64_t NextId() {
  static std::atomic<uint64_t> next{1};
  return next++;
}
}  // namespace

// Frames are counted from data_ because samples has been moved from by then, which relies on data_
// being declared before frames_. An incomplete last frame is not counted: 7 stereo samples give 3
// frames.
AudioClip::AudioClip(std::string name, std::filesystem::path path, std::vector<int16_t> samples, int channels,
                     int frequency)
    : name_(std::move(name)),
      path_(std::move(path)),
      data_(std::move(samples)),
      channels_(channels),
      frequency_(frequency),
      frames_(channels > 0 ? static_cast<int>(data_.size() / static_cast<size_t>(channels)) : 0),
      id_(NextId()) {}

void AudioClip::SetContentRoot(std::filesystem::path root) {
  ContentRoot() = std::move(root);
}
const std::filesystem::path& AudioClip::contentRoot() {
  return ContentRoot();
}
void AudioClip::ClearCache() {
  Cache().clear();
}

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, std::vector<int16_t> samples, int channels,
                                             int frequency) {
  if (channels < 1 || channels > 2 || frequency <= 0) return nullptr;
  return std::make_shared<AudioClip>(std::move(name), std::filesystem::path(), std::move(samples), channels,
                                     frequency);
}

std::shared_ptr<AudioClip> AudioClip::Load(const std::filesystem::path& file, std::string& error) {
  // The normalised full path is the cache key, so "a/../click.wav" and "click.wav" share one clip.
  const std::filesystem::path full = (file.is_absolute() ? file : ContentRoot() / file).lexically_normal();
  auto& cache = Cache();
  // A hit returns before the disk is touched, so a file changed since is not read again until
  // ClearCache.
  if (auto it = cache.find(full); it != cache.end()) return it->second;

  // A pipe or device would block the open or read for ever.
  if (const std::string why = WhyNotReadable(full, kMaxSoundFileBytes); !why.empty()) {
    error = "cannot load sound '" + full.string() + "': " + why;
    return nullptr;
  }
  SF_INFO info{};
  SNDFILE* sf = sf_open(full.c_str(), SFM_READ, &info);
  if (!sf) {
    error = "cannot load sound '" + full.string() + "': " + sf_strerror(nullptr);
    return nullptr;
  }
  if (info.channels < 1 || info.channels > 2 || info.samplerate <= 0) {
    sf_close(sf);
    error = "cannot load sound '" + full.string() + "': " + std::to_string(info.channels) +
            " channels (only mono and stereo are played)";
    return nullptr;
  }
  // The header's count, before memory is given to it: a broken file may claim any length.
  constexpr sf_count_t kMaxFrames = sf_count_t{48000} * 60 * 30;
  // The limit counts frames whatever the file's own rate: 86,400,000 of them last 30 minutes at 48
  // kHz but 15 at 96 kHz.
  if (info.frames < 0 || info.frames > kMaxFrames) {
    sf_close(sf);
    error = "cannot load sound '" + full.string() + "': it claims " + std::to_string(info.frames) +
            " frames (at most 30 minutes at 48 kHz are played)";
    return nullptr;
  }
  std::vector<int16_t> samples(static_cast<size_t>(info.frames) * static_cast<size_t>(info.channels));
  const sf_count_t read = sf_readf_short(sf, samples.data(), info.frames);
  sf_close(sf);
  // The read may return fewer frames than the header claimed, so the silent tail is cut off.
  samples.resize(static_cast<size_t>(read) * static_cast<size_t>(info.channels));
  auto clip = std::make_shared<AudioClip>(file.stem().string(), file, std::move(samples), info.channels,
                                          info.samplerate);
  // Only a finished clip is cached, so a failed load is tried afresh next time.
  cache.emplace(full, clip);
  return clip;
}

std::shared_ptr<AudioClip> AudioClip::Load(const std::filesystem::path& file) {
  std::string error;
  auto clip = Load(file, error);
  if (!clip) Debug::LogError(error);
  return clip;
}

}  // namespace engine

#pragma once
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace engine {

/// Plays voices through OpenAL Soft: one OpenAL source per voice, one buffer per clip. It can also render
/// into memory instead of a device (the loopback extension), which is how tests hear what was played.
class OpenALBackend : public AudioBackend {
 public:
  /// Opens the default output device; null when none opens (no sound card, no sound server).
  static std::unique_ptr<OpenALBackend> OpenDevice();
  /// Opens a device that renders stereo 16-bit at `frequency` into memory through RenderLoopback; null when
  /// the loopback extension is missing.
  static std::unique_ptr<OpenALBackend> OpenLoopback(int frequency);
  ~OpenALBackend() override;
  OpenALBackend(const OpenALBackend&) = delete;
  OpenALBackend& operator=(const OpenALBackend&) = delete;

  std::string_view name() const override { return "openal"; }
  VoiceId Start(const VoiceStart& start, const VoiceParams& params) override;
  void Update(VoiceId voice, const VoiceParams& params) override;
  void Seek(VoiceId voice, double offset) override;
  void Stop(VoiceId voice) override;
  void SetListener(const Vector3& position, const Quaternion& rotation) override;

  /// Loopback devices only: mixes `frames` stereo frames of what plays now into `out` (2 x frames samples).
  void RenderLoopback(int16_t* out, int frames);

  /// More voices at once than this are dropped (the sources' own state goes on).
  static constexpr size_t kMaxVoices = 48;

 private:
  struct Device;
  struct Voice {
    VoiceId id;
    unsigned source;
    std::shared_ptr<AudioClip> clip;
  };
  explicit OpenALBackend(std::unique_ptr<Device> device);
  unsigned BufferFor(const std::shared_ptr<AudioClip>& clip);
  Voice* Find(VoiceId voice);
  void Apply(unsigned source, const VoiceParams& params, bool wasPaused);

  std::unique_ptr<Device> device_;
  std::vector<Voice> voices_;
  std::vector<unsigned> freeSources_;
  size_t sourceCount_ = 0;
  struct Buffer {
    std::weak_ptr<AudioClip> clip;
    unsigned buffer;
  };
  std::unordered_map<uint64_t, Buffer> buffers_;
  VoiceId nextId_ = 1;
  bool warnedFull_ = false;
};

}  // namespace engine

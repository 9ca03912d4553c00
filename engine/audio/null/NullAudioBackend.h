#pragma once
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace engine {

/// The headless backend: plays nothing and keeps everything it was told, so tests can ask which voices sound,
/// where they are in their clips and at what gain each sound was started.
class NullAudioBackend : public AudioBackend {
 public:
  struct Voice {
    VoiceId id = 0;
    std::shared_ptr<AudioClip> clip;
    std::string label;
    bool oneShot = false;
    float volumeScale = 1;
    VoiceParams params;
    double position = 0;  ///< Seconds into the clip, advanced at each frame's end while not paused.
    bool fresh = true;    ///< Started this frame, so not advanced yet.
  };
  /// One started sound, kept after it ends.
  struct Played {
    std::string clip;
    std::string label;
    bool oneShot = false;
    float gain = 0;
    float pitch = 1;
    int64_t frame = 0;
  };

  std::string_view name() const override { return "null"; }
  VoiceId Start(const VoiceStart& start, const VoiceParams& params) override;
  void Update(VoiceId voice, const VoiceParams& params) override;
  void Seek(VoiceId voice, double offset) override;
  void Stop(VoiceId voice) override;
  void SetListener(const Vector3& position, const Quaternion& rotation) override;
  void EndFrame(float realDelta) override;

  /// Live voices, in no particular order.
  const std::vector<Voice>& voices() const { return voices_; }
  const Voice* Find(VoiceId voice) const;
  /// Live voices of the clip named `clip` that are not paused.
  int CountSounding(std::string_view clip) const;
  /// The most recent sounds started, oldest first (the last kHistory of them).
  const std::deque<Played>& played() const { return played_; }
  void ClearHistory() { played_.clear(); }
  const Vector3& listenerPosition() const { return listenerPosition_; }

  static constexpr size_t kHistory = 1024;

 private:
  std::vector<Voice> voices_;
  std::deque<Played> played_;
  VoiceId nextId_ = 1;
  Vector3 listenerPosition_;
};

}  // namespace engine

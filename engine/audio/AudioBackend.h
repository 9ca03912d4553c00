#pragma once
#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

class AudioClip;

/// One sounding voice's settings as the backend must render them. Sources compute these; backends only
/// follow.
struct VoiceParams {
  float gain = 1;   ///< Final linear gain: volume, one-shot scale, listener volume, mixer groups, mutes.
  float pitch = 1;  ///< Playback rate.
  bool loop = false;
  bool paused = false;  ///< Held by the source's Pause or by the listener's pause.
  bool spatial =
      false;         ///< Positioned in the world (spatial blend of one half or more); else heard in the head.
  Vector3 position;  ///< World position, for spatial voices.
  bool operator==(const VoiceParams&) const = default;
};

/// How a voice starts: which clip, where in it, and for whom (for backends that keep records).
struct VoiceStart {
  std::shared_ptr<AudioClip> clip;
  double offset = 0;  ///< Seconds into the clip.
  bool oneShot = false;
  float volumeScale = 1;
  std::string_view label;  ///< The playing source's object name.
};

using VoiceId = uint32_t;

/// What plays the sound: OpenAL on a desktop, a recorder when headless. Sources keep their own state and
/// tell the backend each change; the backend never decides how a source behaves.
class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  virtual std::string_view name() const = 0;
  /// Starts a voice; 0 when the backend has no voice left (the source's state goes on regardless).
  virtual VoiceId Start(const VoiceStart& start, const VoiceParams& params) = 0;
  /// Called only when a voice's settings changed.
  virtual void Update(VoiceId voice, const VoiceParams& params) = 0;
  /// Moves a voice to `offset` seconds into its clip.
  virtual void Seek(VoiceId voice, double offset) = 0;
  /// Ends a voice; an unknown or already ended voice is no error.
  virtual void Stop(VoiceId voice) = 0;
  virtual void SetListener(const Vector3& position, const Quaternion& rotation) = 0;
  /// Once a frame after every voice was updated, with the frame's real time.
  virtual void EndFrame(float /*realDelta*/) {}
};

}  // namespace engine

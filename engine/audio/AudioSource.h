#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Behaviour.h"
#include "engine/core/ResetOnCopy.h"

namespace engine {

class AudioClip;
class AudioSystem;

/// Plays a clip from its object: music, a looping hum, or short one-shots over it. The source keeps its own
/// state (playing, paused, position), so the game behaves the same whichever backend makes the sound; time
/// in the clip runs in real time, not game time, so a frozen game keeps its music.
class AudioSource : public Behaviour {
 public:
  std::shared_ptr<AudioClip> clip;
  float volume = 1;  ///< 0 to 1.
  float pitch = 1;   ///< Playback rate; also how fast `time` runs. Zero or less holds the sound.
  bool loop = false;
  bool mute = false;
  bool playOnAwake = true;                ///< Play whenever the source becomes active and enabled.
  bool ignoreListenerPause = false;       ///< Keep playing while the listener is paused (interface clicks).
  bool ignoreListenerVolume = false;      ///< Keep this source's own volume whatever the listener volume is.
  float spatialBlend = 0;                 ///< 0: heard in the head; 1: placed at the object in the world.
  AudioMixerGroup outputAudioMixerGroup;  ///< The mixer group whose volume scales this source, or none.

  AudioSource() = default;
  /// Copies the settings only; the copy is not playing.
  AudioSource(const AudioSource&) = default;
  ~AudioSource() override;

  void OnEnable() override;
  void OnDisable() override;

  /// Plays `clip` from its start; a source paused with Pause resumes where it was instead. Refused with a
  /// warning while the source is disabled or its object inactive.
  void Play();
  /// Holds the clip and the one-shots where they are; Play or UnPause resumes.
  void Pause();
  void UnPause();
  /// Stops the clip and every one-shot; the next Play starts from the beginning.
  void Stop();
  /// Plays `oneShot` once over whatever else this source plays, at `volumeScale` times the source's volume.
  void PlayOneShot(std::shared_ptr<AudioClip> oneShot, float volumeScale = 1);

  /// The clip was started and has neither ended, nor been stopped or paused. The listener's pause holds a
  /// source without changing this.
  bool isPlaying() const { return live_.playing && !live_.paused; }
  /// Paused with Pause (and not resumed since).
  bool isPaused() const { return live_.playing && live_.paused; }
  /// Held by the listener's pause right now.
  bool heldByListener() const;
  /// Seconds into the clip.
  double time() const { return live_.time; }
  /// Moves to `seconds` into the clip (clamped to its length).
  void SetTime(double seconds);
  /// One-shots still sounding.
  int oneShotCount() const { return static_cast<int>(live_.oneShots.size()); }
  /// The backend voice of the clip, 0 when not playing (for tests and tools).
  VoiceId voice() const { return live_.voice; }

  /// The audio subsystem's per-frame step: advance by `realDelta` seconds and end what ran out.
  void Advance(float realDelta);
  /// Sends any change of the sounding settings to the backend.
  void Sync();
  /// Drops every voice on the current backend and starts them again on `backend` where they were.
  void MoveVoices(AudioBackend& from, AudioBackend& to);

 private:
  struct OneShot {
    std::shared_ptr<AudioClip> clip;
    float volumeScale;
    double time;
    bool fresh;
    VoiceId voice;
    VoiceParams sent;
  };
  VoiceParams ParamsFor(float volumeScale) const;
  AudioBackend* backend() const;
  void StopMain();
  void Register();
  void Unregister();

  // Run-time state: a copy starts it afresh.
  struct Live {
    AudioSystem* system = nullptr;
    bool registered = false;
    bool playing = false;
    bool paused = false;
    double time = 0;
    bool fresh = false;  // started since the last Advance, which does not count it
    std::shared_ptr<AudioClip> playingClip;
    VoiceId voice = 0;
    VoiceParams sent;
    std::vector<OneShot> oneShots;
  };
  ResetOnCopy<Live> live_;
};

}  // namespace engine

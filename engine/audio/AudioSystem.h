#pragma once
#include <filesystem>
#include <memory>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/core/Subsystem.h"

namespace engine {

class AudioSource;
class AudioListener;
class Engine;

/// The audio subsystem: owns the backend, advances every enabled source once a frame (after LateUpdate, in
/// real time) and keeps the backend in step with the sources, the listener and the master mute.
class AudioSystem : public Subsystem {
 public:
  explicit AudioSystem(std::unique_ptr<AudioBackend> backend);
  ~AudioSystem() override;

  /// Adds the audio subsystem to `engine`: the null backend when headless, else OpenAL, or the null backend
  /// with one log line when no sound device opens. Relative clip paths are found under `contentDir`.
  static AudioSystem* Install(Engine& engine, bool headless, const std::filesystem::path& contentDir);
  /// The running engine's audio subsystem, or null.
  static AudioSystem* Current();

  AudioBackend& backend() { return *backend_; }
  /// Replaces the backend; sounds playing now go on in the new one from where they were.
  void SetBackend(std::unique_ptr<AudioBackend> backend);

  /// Silences everything (the player's --mute) without touching any source's settings.
  void SetMasterMute(bool mute);
  bool masterMute() const { return masterMute_; }

  /// Sends every source's current settings to the backend now (after a listener or mute change).
  void SyncAll();

  void OnRender() override;

  // Called by sources and listeners as they are enabled and disabled.
  void Add(AudioSource* source);
  void Remove(AudioSource* source);
  void Add(AudioListener* listener);
  void Remove(AudioListener* listener);

 private:
  std::unique_ptr<AudioBackend> backend_;
  std::vector<AudioSource*> sources_;
  std::vector<AudioListener*> listeners_;
  bool masterMute_ = false;
  bool iterating_ = false;
  bool sourcesRemoved_ = false;
};

}  // namespace engine

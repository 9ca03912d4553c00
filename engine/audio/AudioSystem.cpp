/*
 * Drives the enabled sources and listeners once a frame and owns the backend they sound through.
 * Sources and listeners add and remove themselves as raw pointers, so they must leave before they
 * are destroyed. OnRender advances and syncs each source, then passes on the listener's pose, and
 * ends the backend's frame last, when it has all of that frame's changes.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>
#include <utility>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/null/NullAudioBackend.h"
#include "engine/audio/openal/OpenALBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/Singletons.h"
#include "engine/core/Time.h"
#include "engine/platform/Debug.h"

namespace engine {

namespace {
void ResetAudioState() {
  AudioListener::Reset();
  AudioClip::ClearCache();
  AudioMixer::ClearCache();
}
}  // namespace

AudioSystem::AudioSystem(std::unique_ptr<AudioBackend> backend) : backend_(std::move(backend)) {
  // backend() dereferences this pointer unchecked, so it must never be null; SetBackend makes the
  // same substitution.
  if (!backend_) backend_ = std::make_unique<NullAudioBackend>();
}

AudioSystem::~AudioSystem() = default;

AudioSystem* AudioSystem::Install(Engine& engine, bool headless, const std::filesystem::path& contentDir) {
  Singletons::OnReset(&ResetAudioState);
  AudioClip::SetContentRoot(contentDir);
  std::unique_ptr<AudioBackend> backend;
  if (!headless) {
    backend = OpenALBackend::OpenDevice();
    if (!backend) Debug::Log("audio: no sound device could be opened; the game runs silently");
  }
  if (!backend) backend = std::make_unique<NullAudioBackend>();
  return engine.AddSubsystem(std::make_unique<AudioSystem>(std::move(backend)));
}

AudioSystem* AudioSystem::Current() {
  Engine* e = Engine::CurrentOrNull();
  return e ? e->GetSubsystem<AudioSystem>() : nullptr;
}

void AudioSystem::SetBackend(std::unique_ptr<AudioBackend> backend) {
  if (!backend) backend = std::make_unique<NullAudioBackend>();
  for (AudioSource* s : sources_)
    if (s) s->MoveVoices(*backend_, *backend);
  backend_ = std::move(backend);
}

void AudioSystem::SetMasterMute(bool mute) {
  // Set before SyncAll, because each source reads the flag back while computing its gain.
  masterMute_ = mute;
  SyncAll();
}

void AudioSystem::SyncAll() {
  for (AudioSource* s : sources_)
    if (s) s->Sync();
}

void AudioSystem::OnRender() {
  iterating_ = true;
  const float realDelta = Time::unscaledDeltaTime;
  for (AudioSource* s : sources_) {
    if (!s) continue;
    s->Advance(realDelta);
    s->Sync();
  }
  iterating_ = false;
  // Slots cleared by Remove during the loop are dropped only now, when no iteration depends on the
  // vector's layout.
  if (sourcesRemoved_) {
    sources_.erase(std::remove(sources_.begin(), sources_.end(), nullptr), sources_.end());
    sourcesRemoved_ = false;
  }
  if (!listeners_.empty()) {
    // The listener added first is the one heard; when it is removed, the next takes over. With
    // none, the backend gets no new pose.
    const Transform& t = listeners_.front()->transform();
    backend_->SetListener(t.position(), t.rotation());
  }
  backend_->EndFrame(realDelta);
}

void AudioSystem::Add(AudioSource* source) {
  if (std::find(sources_.begin(), sources_.end(), source) == sources_.end()) sources_.push_back(source);
}

void AudioSystem::Remove(AudioSource* source) {
  auto it = std::find(sources_.begin(), sources_.end(), source);
  if (it == sources_.end()) return;
  if (iterating_) {
    *it = nullptr;
    sourcesRemoved_ = true;
  } else {
    sources_.erase(it);
  }
}

void AudioSystem::Add(AudioListener* listener) {
  if (std::find(listeners_.begin(), listeners_.end(), listener) == listeners_.end())
    listeners_.push_back(listener);
}

void AudioSystem::Remove(AudioListener* listener) {
  listeners_.erase(std::remove(listeners_.begin(), listeners_.end(), listener), listeners_.end());
}

}  // namespace engine

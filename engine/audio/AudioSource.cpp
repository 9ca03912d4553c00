/*
 * Keeps each sound as the source's own state, a main clip and a list of one-shots with their
 * positions, and mirrors it to backend voices. Play and PlayOneShot keep that state whether or not
 * a voice could be started, so voice 0 simply means there is nothing to update or stop. Once a
 * frame AudioSystem calls Advance, which moves the positions and ends what ran out, and then Sync,
 * which sends changed parameters. ParamsFor computes those parameters for both kinds of sound.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Debug.h"

namespace engine {

AudioSource::~AudioSource() {
  // Stop must come before Unregister: backend() returns null once the source is unregistered, and
  // its voices could no longer be stopped.
  Stop();
  Unregister();
}

void AudioSource::Register() {
  if (live_.registered) return;
  live_.system = AudioSystem::Current();
  if (live_.system) {
    live_.system->Add(this);
    live_.registered = true;
  }
}

void AudioSource::Unregister() {
  if (!live_.registered) return;
  live_.system->Remove(this);
  live_.registered = false;
  live_.system = nullptr;
}

AudioBackend* AudioSource::backend() const {
  return live_.registered ? &live_.system->backend() : nullptr;
}

void AudioSource::OnEnable() {
  Register();
  if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() {
  Stop();
  Unregister();
}

bool AudioSource::heldByListener() const {
  return AudioListener::pause() && !ignoreListenerPause;
}

VoiceParams AudioSource::ParamsFor(float volumeScale) const {
  VoiceParams p;
  // The factors multiply: volume 0.5, a one-shot scale of 0.8, listener volume 0.5 and mixer gain
  // 1 give 0.2. Only volume is capped at 1; a volumeScale of 2 may raise the result above it.
  // Muting sets the gain to 0 but leaves the position running.
  float gain = std::clamp(volume, 0.0f, 1.0f) * std::max(0.0f, volumeScale);
  if (!ignoreListenerVolume) gain *= AudioListener::volume();
  gain *= outputAudioMixerGroup.gain();
  if (mute || (live_.system && live_.system->masterMute())) gain = 0;
  p.gain = gain;
  p.pitch = pitch;
  p.loop = loop;
  // Three separate reasons to hold are merged into one flag; Advance tests the same three, so the
  // source's clock stops with its voice.
  p.paused = live_.paused || heldByListener() || pitch <= 0;
  p.spatial = spatialBlend >= 0.5f;
  if (p.spatial && owner()) p.position = transform().position();
  return p;
}

void AudioSource::Play() {
  if (!isActiveAndEnabled()) {
    Debug::LogWarning("audio source on '{}': cannot play while disabled or inactive",
                      owner() ? gameObject().name() : std::string("?"));
    return;
  }
  if (!clip || clip->length() <= 0) return;
  // Resuming needs the same clip; if another was assigned during the pause, Play falls through and
  // starts that one from 0.
  if (live_.playing && live_.paused && clip == live_.playingClip) {
    UnPause();
    return;
  }
  StopMain();
  live_.playing = true;
  live_.paused = false;
  live_.time = 0;
  live_.fresh = true;
  live_.playingClip = clip;
  live_.sent = ParamsFor(1);
  if (AudioBackend* b = backend())
    live_.voice = b->Start({clip, 0, false, 1, gameObject().name()}, live_.sent);
}

void AudioSource::Pause() {
  if (!live_.playing && live_.oneShots.empty()) return;
  live_.paused = true;
  Sync();
}

void AudioSource::UnPause() {
  if (!live_.paused) return;
  live_.paused = false;
  Sync();
}

// Ends the main clip only; the one-shots and the paused flag, which covers both, are left to Stop.
void AudioSource::StopMain() {
  if (live_.voice)
    if (AudioBackend* b = backend()) b->Stop(live_.voice);
  live_.voice = 0;
  live_.playing = false;
  live_.time = 0;
  live_.playingClip.reset();
}

void AudioSource::Stop() {
  StopMain();
  AudioBackend* b = backend();
  for (auto& s : live_.oneShots)
    if (s.voice && b) b->Stop(s.voice);
  live_.oneShots.clear();
  live_.paused = false;
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> oneShot, float volumeScale) {
  if (!oneShot) {
    Debug::LogWarning("audio source on '{}': PlayOneShot was given no clip",
                      owner() ? gameObject().name() : std::string("?"));
    return;
  }
  if (!isActiveAndEnabled()) {
    Debug::LogWarning("audio source on '{}': cannot play while disabled or inactive",
                      owner() ? gameObject().name() : std::string("?"));
    return;
  }
  if (oneShot->length() <= 0) return;
  OneShot s{std::move(oneShot), volumeScale, 0, true, 0, {}};
  s.sent = ParamsFor(volumeScale);
  // One-shots ignore the source's loop setting, here and wherever their parameters are recomputed,
  // since they must end.
  s.sent.loop = false;
  if (AudioBackend* b = backend())
    s.voice = b->Start({s.clip, 0, true, volumeScale, gameObject().name()}, s.sent);
  live_.oneShots.push_back(std::move(s));
}

void AudioSource::SetTime(double seconds) {
  if (!live_.playingClip && !clip) return;
  // The playing clip's length wins over that of `clip`, which may have been reassigned since Play.
  const double length = (live_.playingClip ? live_.playingClip : clip)->length();
  live_.time = std::clamp(seconds, 0.0, length);
  if (live_.voice)
    if (AudioBackend* b = backend()) b->Seek(live_.voice, live_.time);
}

void AudioSource::Advance(float realDelta) {
  if (!live_.playing && live_.oneShots.empty()) return;
  if (live_.paused || heldByListener() || pitch <= 0) return;
  const double step = static_cast<double>(realDelta) * pitch;
  // The first step after a start only clears the flag, because that frame's delta covers time
  // before the sound began.
  if (live_.playing && live_.fresh) {
    live_.fresh = false;
  } else if (live_.playing) {
    live_.time += step;
    const double length = live_.playingClip->length();
    if (live_.time >= length) {
      if (loop)
        live_.time = std::fmod(live_.time, length);
      else
        StopMain();
    }
  }
  AudioBackend* b = backend();
  for (size_t i = 0; i < live_.oneShots.size();) {
    OneShot& s = live_.oneShots[i];
    if (s.fresh)
      s.fresh = false;
    else
      s.time += step;
    if (s.time >= s.clip->length()) {
      if (s.voice && b) b->Stop(s.voice);
      // The last one-shot fills the gap, so `i` stays put to visit it next.
      live_.oneShots[i] = std::move(live_.oneShots.back());
      live_.oneShots.pop_back();
      continue;
    }
    ++i;
  }
}

void AudioSource::Sync() {
  if (live_.playing && clip != live_.playingClip) StopMain();  // a new clip takes effect at the next Play
  AudioBackend* b = backend();
  if (!b) return;
  if (live_.voice) {
    const VoiceParams p = ParamsFor(1);
    // Comparing with what was last sent spares the backend a call when nothing changed.
    if (!(p == live_.sent)) {
      b->Update(live_.voice, p);
      live_.sent = p;
    }
  }
  for (auto& s : live_.oneShots) {
    if (!s.voice) continue;
    VoiceParams p = ParamsFor(s.volumeScale);
    p.loop = false;
    if (!(p == s.sent)) {
      b->Update(s.voice, p);
      s.sent = p;
    }
  }
}

void AudioSource::MoveVoices(AudioBackend& from, AudioBackend& to) {
  const std::string& label = gameObject().name();
  if (live_.voice) from.Stop(live_.voice);
  live_.voice = 0;
  // Tests the playing state, not the old voice, so a sound the old backend gave no voice also gets
  // one here. The parameters are computed afresh, so a held sound starts held.
  if (live_.playing) {
    live_.sent = ParamsFor(1);
    live_.voice = to.Start({live_.playingClip, live_.time, false, 1, label}, live_.sent);
  }
  for (auto& s : live_.oneShots) {
    if (s.voice) from.Stop(s.voice);
    s.sent = ParamsFor(s.volumeScale);
    s.sent.loop = false;
    s.voice = to.Start({s.clip, s.time, true, s.volumeScale, label}, s.sent);
  }
}

}  // namespace engine

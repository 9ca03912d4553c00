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

AudioSource::AudioSource(const AudioSource& other)
    : Behaviour(other),
      clip(other.clip),
      volume(other.volume),
      pitch(other.pitch),
      loop(other.loop),
      mute(other.mute),
      playOnAwake(other.playOnAwake),
      ignoreListenerPause(other.ignoreListenerPause),
      ignoreListenerVolume(other.ignoreListenerVolume),
      spatialBlend(other.spatialBlend),
      outputAudioMixerGroup(other.outputAudioMixerGroup) {}

AudioSource::~AudioSource() {
  Stop();
  Unregister();
}

void AudioSource::Register() {
  if (registered_) return;
  system_ = AudioSystem::Current();
  if (system_) {
    system_->Add(this);
    registered_ = true;
  }
}

void AudioSource::Unregister() {
  if (!registered_) return;
  system_->Remove(this);
  registered_ = false;
  system_ = nullptr;
}

AudioBackend* AudioSource::backend() const {
  return registered_ ? &system_->backend() : nullptr;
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
  float gain = std::clamp(volume, 0.0f, 1.0f) * std::max(0.0f, volumeScale);
  if (!ignoreListenerVolume) gain *= AudioListener::volume();
  gain *= outputAudioMixerGroup.gain();
  if (mute || (system_ && system_->masterMute())) gain = 0;
  p.gain = gain;
  p.pitch = pitch;
  p.loop = loop;
  p.paused = paused_ || heldByListener() || pitch <= 0;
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
  if (playing_ && paused_ && clip == playingClip_) {
    UnPause();
    return;
  }
  StopMain();
  playing_ = true;
  paused_ = false;
  time_ = 0;
  fresh_ = true;
  playingClip_ = clip;
  sent_ = ParamsFor(1);
  if (AudioBackend* b = backend()) voice_ = b->Start({clip, 0, false, 1, gameObject().name()}, sent_);
}

void AudioSource::Pause() {
  if (!playing_ && oneShots_.empty()) return;
  paused_ = true;
  Sync();
}

void AudioSource::UnPause() {
  if (!paused_) return;
  paused_ = false;
  Sync();
}

void AudioSource::StopMain() {
  if (voice_)
    if (AudioBackend* b = backend()) b->Stop(voice_);
  voice_ = 0;
  playing_ = false;
  time_ = 0;
  playingClip_.reset();
}

void AudioSource::Stop() {
  StopMain();
  AudioBackend* b = backend();
  for (auto& s : oneShots_)
    if (s.voice && b) b->Stop(s.voice);
  oneShots_.clear();
  paused_ = false;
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
  s.sent.loop = false;
  if (AudioBackend* b = backend())
    s.voice = b->Start({s.clip, 0, true, volumeScale, gameObject().name()}, s.sent);
  oneShots_.push_back(std::move(s));
}

void AudioSource::SetTime(double seconds) {
  if (!playingClip_ && !clip) return;
  const double length = (playingClip_ ? playingClip_ : clip)->length();
  time_ = std::clamp(seconds, 0.0, length);
  if (voice_)
    if (AudioBackend* b = backend()) b->Seek(voice_, time_);
}

void AudioSource::Advance(float realDelta) {
  if (!playing_ && oneShots_.empty()) return;
  if (paused_ || heldByListener() || pitch <= 0) return;
  const double step = static_cast<double>(realDelta) * pitch;
  if (playing_ && fresh_) {
    fresh_ = false;
  } else if (playing_) {
    time_ += step;
    const double length = playingClip_->length();
    if (time_ >= length) {
      if (loop)
        time_ = std::fmod(time_, length);
      else
        StopMain();
    }
  }
  AudioBackend* b = backend();
  for (size_t i = 0; i < oneShots_.size();) {
    OneShot& s = oneShots_[i];
    if (s.fresh)
      s.fresh = false;
    else
      s.time += step;
    if (s.time >= s.clip->length()) {
      if (s.voice && b) b->Stop(s.voice);
      oneShots_[i] = std::move(oneShots_.back());
      oneShots_.pop_back();
      continue;
    }
    ++i;
  }
}

void AudioSource::Sync() {
  if (playing_ && clip != playingClip_) StopMain();  // a new clip takes effect at the next Play
  AudioBackend* b = backend();
  if (!b) return;
  if (voice_) {
    const VoiceParams p = ParamsFor(1);
    if (!(p == sent_)) {
      b->Update(voice_, p);
      sent_ = p;
    }
  }
  for (auto& s : oneShots_) {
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
  if (voice_) from.Stop(voice_);
  voice_ = 0;
  if (playing_) {
    sent_ = ParamsFor(1);
    voice_ = to.Start({playingClip_, time_, false, 1, label}, sent_);
  }
  for (auto& s : oneShots_) {
    if (s.voice) from.Stop(s.voice);
    s.sent = ParamsFor(s.volumeScale);
    s.sent.loop = false;
    s.voice = to.Start({s.clip, s.time, true, s.volumeScale, label}, s.sent);
  }
}

}  // namespace engine

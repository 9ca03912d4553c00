/*
 * Plays voices on OpenAL sources, either on the default device or on a loopback device that
 * renders into memory. Start takes a source from the free list or creates one, attaches the clip's
 * shared buffer and plays it; Stop returns the source to the list. AL calls act on whichever
 * context is current, and two backends can exist at once while voices move between them, so
 * methods such as Start and Stop first select their own.
 */
#include "engine/audio/openal/OpenALBackend.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>
#include <utility>

#include "engine/audio/AudioClip.h"
#include "engine/platform/Debug.h"

namespace engine {

struct OpenALBackend::Device {
  ALCdevice* device = nullptr;
  ALCcontext* context = nullptr;
  LPALCRENDERSAMPLESSOFT renderSamples = nullptr;
  // OpenAL requires this order: a context is released before it is destroyed, and destroyed before
  // its device closes. The null checks let a half-opened device be cleaned up when opening fails.
  ~Device() {
    if (context) {
      if (alcGetCurrentContext() == context) alcMakeContextCurrent(nullptr);
      alcDestroyContext(context);
    }
    if (device) alcCloseDevice(device);
  }
};

OpenALBackend::OpenALBackend(std::unique_ptr<Device> device) : device_(std::move(device)) {}

std::unique_ptr<OpenALBackend> OpenALBackend::OpenDevice() {
  auto d = std::make_unique<Device>();
  d->device = alcOpenDevice(nullptr);
  if (!d->device) return nullptr;
  d->context = alcCreateContext(d->device, nullptr);
  if (!d->context || !alcMakeContextCurrent(d->context)) return nullptr;
  return std::unique_ptr<OpenALBackend>(new OpenALBackend(std::move(d)));
}

std::unique_ptr<OpenALBackend> OpenALBackend::OpenLoopback(int frequency) {
  if (!alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback")) return nullptr;
  auto openLoopback =
      reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
  auto d = std::make_unique<Device>();
  d->renderSamples =
      reinterpret_cast<LPALCRENDERSAMPLESSOFT>(alcGetProcAddress(nullptr, "alcRenderSamplesSOFT"));
  if (!openLoopback || !d->renderSamples) return nullptr;
  d->device = openLoopback(nullptr);
  if (!d->device) return nullptr;
  // Asks for 16-bit stereo, so RenderLoopback writes two samples per frame: 512 frames need room
  // for 1024 int16_t values. The final 0 ends the list.
  const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT,
                               ALC_STEREO_SOFT,
                               ALC_FORMAT_TYPE_SOFT,
                               ALC_SHORT_SOFT,
                               ALC_FREQUENCY,
                               frequency,
                               0};
  d->context = alcCreateContext(d->device, attributes);
  if (!d->context || !alcMakeContextCurrent(d->context)) return nullptr;
  return std::unique_ptr<OpenALBackend>(new OpenALBackend(std::move(d)));
}

OpenALBackend::~OpenALBackend() {
  alcMakeContextCurrent(device_->context);
  // Sources go before buffers, because OpenAL refuses to delete a buffer still attached to a
  // source. The context is destroyed after this body, with device_.
  for (auto& v : voices_) {
    alSourceStop(v.source);
    alDeleteSources(1, &v.source);
  }
  for (unsigned s : freeSources_) alDeleteSources(1, &s);
  for (auto& [id, b] : buffers_) alDeleteBuffers(1, &b.buffer);
}

void OpenALBackend::RenderLoopback(int16_t* out, int frames) {
  if (!device_->renderSamples) return;
  device_->renderSamples(device_->device, out, frames);
}

unsigned OpenALBackend::BufferFor(const std::shared_ptr<AudioClip>& clip) {
  // One buffer per clip id serves every voice of that clip, so the samples are uploaded only once
  // while the clip lives.
  if (auto it = buffers_.find(clip->id()); it != buffers_.end()) return it->second.buffer;
  // Buffers of clips nobody holds any more go before a new one is made; no voice can still use them.
  for (auto it = buffers_.begin(); it != buffers_.end();) {
    if (it->second.clip.expired()) {
      alDeleteBuffers(1, &it->second.buffer);
      it = buffers_.erase(it);
    } else {
      ++it;
    }
  }
  ALuint buffer = 0;
  alGenBuffers(1, &buffer);
  const auto& data = clip->data();
  alBufferData(buffer, clip->channels() == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, data.data(),
               static_cast<ALsizei>(data.size() * sizeof(int16_t)), clip->frequency());
  buffers_.emplace(clip->id(), Buffer{clip, buffer});
  return buffer;
}

OpenALBackend::Voice* OpenALBackend::Find(VoiceId voice) {
  for (auto& v : voices_)
    if (v.id == voice) return &v;
  return nullptr;
}

void OpenALBackend::Apply(unsigned source, const VoiceParams& p, bool wasPaused) {
  alSourcef(source, AL_GAIN, p.gain);
  // A pitch of 0 is sent as 0.01, but AudioSource has already marked such a voice paused, so it is
  // not heard creeping along.
  alSourcef(source, AL_PITCH, std::clamp(p.pitch, 0.01f, 8.0f));
  alSourcei(source, AL_LOOPING, p.loop ? AL_TRUE : AL_FALSE);
  if (p.spatial) {
    alSourcei(source, AL_SOURCE_RELATIVE, AL_FALSE);
    alSource3f(source, AL_POSITION, p.position.x, p.position.y, -p.position.z);
  } else {
    // A position of zero relative to the listener keeps the sound in the head wherever the
    // listener moves.
    alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
    alSource3f(source, AL_POSITION, 0, 0, 0);
  }
  if (p.paused && !wasPaused) alSourcePause(source);
  // Plays only a voice that was paused, since alSourcePlay on one already playing would restart it
  // from the beginning.
  if (!p.paused && wasPaused) alSourcePlay(source);
}

VoiceId OpenALBackend::Start(const VoiceStart& start, const VoiceParams& params) {
  if (!start.clip) return 0;
  alcMakeContextCurrent(device_->context);
  ALuint source = 0;
  if (!freeSources_.empty()) {
    source = freeSources_.back();
    freeSources_.pop_back();
  } else if (sourceCount_ < kMaxVoices) {
    // Clears any earlier error, so that the check below reports only on alGenSources.
    alGetError();
    alGenSources(1, &source);
    if (alGetError() != AL_NO_ERROR) return 0;
    ++sourceCount_;
  } else {
    if (!warnedFull_)
      Debug::LogWarning("audio: more than {} sounds at once; the newest are dropped", kMaxVoices);
    warnedFull_ = true;
    // The 0 tells the caller there is no voice; AudioSource still keeps time for the sound.
    return 0;
  }
  alSourcei(source, AL_BUFFER, static_cast<ALint>(BufferFor(start.clip)));
  // Passing the same paused state as old and new makes Apply set the parameters without playing or
  // pausing yet.
  Apply(source, params, params.paused);
  alSourcef(source, AL_SEC_OFFSET, static_cast<float>(start.offset));
  // A source that has never played ignores alSourcePause, so a voice that starts held is played
  // first and paused at once. Update then finds it in AL_PAUSED and can resume it.
  alSourcePlay(source);
  if (params.paused) alSourcePause(source);
  const VoiceId id = nextId_++;
  voices_.push_back({id, source, start.clip});
  return id;
}

void OpenALBackend::Update(VoiceId voice, const VoiceParams& params) {
  Voice* v = Find(voice);
  if (!v) return;
  alcMakeContextCurrent(device_->context);
  ALint state = 0;
  // The state is asked of OpenAL, not remembered: a source that has run out reads as stopped, so a
  // change of volume does not start it again.
  alGetSourcei(v->source, AL_SOURCE_STATE, &state);
  Apply(v->source, params, state == AL_PAUSED);
}

void OpenALBackend::Seek(VoiceId voice, double offset) {
  if (Voice* v = Find(voice)) alSourcef(v->source, AL_SEC_OFFSET, static_cast<float>(offset));
}

void OpenALBackend::Stop(VoiceId voice) {
  for (size_t i = 0; i < voices_.size(); ++i) {
    if (voices_[i].id != voice) continue;
    alcMakeContextCurrent(device_->context);
    alSourceStop(voices_[i].source);
    // Detaching the buffer lets BufferFor delete it later, even while this source waits in the
    // free list.
    alSourcei(voices_[i].source, AL_BUFFER, 0);
    freeSources_.push_back(voices_[i].source);
    voices_[i] = std::move(voices_.back());
    voices_.pop_back();
    return;
  }
}

void OpenALBackend::SetListener(const Vector3& position, const Quaternion& rotation) {
  alcMakeContextCurrent(device_->context);
  // OpenAL is right-handed and our z points forward, so every z flips on the way in.
  alListener3f(AL_POSITION, position.x, position.y, -position.z);
  const Vector3 f = rotation * Vector3(0, 0, 1);
  const Vector3 u = rotation * Vector3(0, 1, 0);
  // Forward then up, as OpenAL expects; with no rotation this gives (0, 0, -1) and (0, 1, 0),
  // OpenAL's own default.
  const ALfloat orientation[] = {f.x, f.y, -f.z, u.x, u.y, -u.z};
  alListenerfv(AL_ORIENTATION, orientation);
}

}  // namespace engine

/*
 * Simulates playback with a plain list of voices whose positions move in EndFrame, and logs each
 * start in a bounded history. Start writes to both; Update, Seek and Stop touch only the live
 * voices and ignore an id that is no longer there.
 */
#include "engine/audio/null/NullAudioBackend.h"

#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/core/Time.h"

namespace engine {

VoiceId NullAudioBackend::Start(const VoiceStart& start, const VoiceParams& params) {
  Voice v;
  v.id = nextId_++;
  v.clip = start.clip;
  v.label = std::string(start.label);
  v.oneShot = start.oneShot;
  v.volumeScale = start.volumeScale;
  v.params = params;
  v.position = start.offset;
  voices_.push_back(std::move(v));
  // Dropping the oldest entry first keeps the history at kHistory: the 1025th sound pushes out the
  // first.
  if (played_.size() == kHistory) played_.pop_front();
  played_.push_back({start.clip ? start.clip->name() : std::string(), std::string(start.label), start.oneShot,
                     params.gain, params.pitch, Time::frameCount});
  return voices_.back().id;
}

void NullAudioBackend::Update(VoiceId voice, const VoiceParams& params) {
  for (auto& v : voices_)
    if (v.id == voice) v.params = params;
}

void NullAudioBackend::Seek(VoiceId voice, double offset) {
  for (auto& v : voices_)
    if (v.id == voice) v.position = offset;
}

void NullAudioBackend::Stop(VoiceId voice) {
  for (size_t i = 0; i < voices_.size(); ++i)
    if (voices_[i].id == voice) {
      voices_[i] = std::move(voices_.back());
      voices_.pop_back();
      return;
    }
}

void NullAudioBackend::SetListener(const Vector3& position, const Quaternion&) {
  listenerPosition_ = position;
}

void NullAudioBackend::EndFrame(float realDelta) {
  for (size_t i = 0; i < voices_.size();) {
    Voice& v = voices_[i];
    // A new voice sits out its first EndFrame, so its position is still the start offset after
    // that frame.
    if (v.fresh || v.params.paused) {
      v.fresh = false;
      ++i;
      continue;
    }
    v.position += static_cast<double>(realDelta) * std::max(0.0f, v.params.pitch);
    const double length = v.clip ? v.clip->length() : 0.0;
    if (v.position >= length) {
      // The length test keeps fmod from dividing by zero; a voice without a clip has length 0 and
      // is dropped even if it loops.
      if (v.params.loop && length > 0) {
        v.position = std::fmod(v.position, length);
      } else {
        // A real device drops a voice that ran off its clip's end; so do we.
        voices_[i] = std::move(voices_.back());
        voices_.pop_back();
        continue;
      }
    }
    ++i;
  }
}

// The pointer goes into the voice vector, so a later Start, Stop or EndFrame may invalidate it.
const NullAudioBackend::Voice* NullAudioBackend::Find(VoiceId voice) const {
  for (const auto& v : voices_)
    if (v.id == voice) return &v;
  return nullptr;
}

int NullAudioBackend::CountSounding(std::string_view clip) const {
  int n = 0;
  for (const auto& v : voices_)
    if (!v.params.paused && v.clip && v.clip->name() == clip) ++n;
  return n;
}

}  // namespace engine

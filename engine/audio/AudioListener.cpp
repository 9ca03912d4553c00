/*
 * Registers enabled listeners with the audio system and keeps the pause and volume shared by all
 * of them, pushing each change to the system at once if there is one.
 */
#include "engine/audio/AudioListener.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSystem.h"

namespace engine {

void AudioListener::OnEnable() {
  if (AudioSystem* s = AudioSystem::Current()) s->Add(this);
}

void AudioListener::OnDisable() {
  if (AudioSystem* s = AudioSystem::Current()) s->Remove(this);
}

bool AudioListener::pause() {
  return pause_;
}

void AudioListener::SetPause(bool value) {
  pause_ = value;
  if (AudioSystem* s = AudioSystem::Current()) s->SyncAll();
}

float AudioListener::volume() {
  return volume_;
}

void AudioListener::SetVolume(float value) {
  // NaN would pass through clamp unchanged, so non-finite values become full volume.
  volume_ = std::isfinite(value) ? std::clamp(value, 0.0f, 1.0f) : 1.0f;
  if (AudioSystem* s = AudioSystem::Current()) s->SyncAll();
}

void AudioListener::Reset() {
  pause_ = false;
  volume_ = 1;
}

}  // namespace engine

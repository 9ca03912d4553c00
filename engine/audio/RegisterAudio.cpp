/*
 * Binds name strings to member pointers of the two audio components, so that the registry can
 * reach their settings and methods by name.
 */
#include "engine/audio/RegisterAudio.h"

#include "engine/audio/AudioFieldCodecs.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Registry.h"

namespace engine {

void RegisterAudio(Registry& r) {
  // The four bound methods take no arguments; PlayOneShot and SetTime, which do, are not bound.
  // "enabled" is bound as a getter and setter pair, so writing it runs SetEnabled instead of
  // storing to a field.
  r.Behaviour<AudioSource>("AudioSource")
      .Field("clip", &AudioSource::clip)
      .Field("volume", &AudioSource::volume)
      .Field("pitch", &AudioSource::pitch)
      .Field("loop", &AudioSource::loop)
      .Field("mute", &AudioSource::mute)
      .Field("playOnAwake", &AudioSource::playOnAwake)
      .Field("ignoreListenerPause", &AudioSource::ignoreListenerPause)
      .Field("ignoreListenerVolume", &AudioSource::ignoreListenerVolume)
      .Field("spatialBlend", &AudioSource::spatialBlend)
      .Field("outputAudioMixerGroup", &AudioSource::outputAudioMixerGroup)
      .Property("enabled", &AudioSource::enabled, &AudioSource::SetEnabled)
      .Method("Play", &AudioSource::Play)
      .Method("Pause", &AudioSource::Pause)
      .Method("UnPause", &AudioSource::UnPause)
      .Method("Stop", &AudioSource::Stop);
  r.Behaviour<AudioListener>("AudioListener")
      .Property("enabled", &AudioListener::enabled, &AudioListener::SetEnabled);
}

}  // namespace engine

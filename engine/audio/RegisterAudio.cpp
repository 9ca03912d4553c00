#include "engine/audio/RegisterAudio.h"

#include "engine/audio/AudioFieldCodecs.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Registry.h"

namespace engine {

void RegisterAudio(Registry& r) {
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
      .Property<bool>(
          "enabled", [](const AudioSource& s) { return s.enabled(); },
          [](AudioSource& s, const bool& v) { s.SetEnabled(v); })
      .Method("Play", &AudioSource::Play)
      .Method("Pause", &AudioSource::Pause)
      .Method("UnPause", &AudioSource::UnPause)
      .Method("Stop", &AudioSource::Stop);
  r.Behaviour<AudioListener>("AudioListener")
      .Property<bool>(
          "enabled", [](const AudioListener& l) { return l.enabled(); },
          [](AudioListener& l, const bool& v) { l.SetEnabled(v); });
}

}  // namespace engine

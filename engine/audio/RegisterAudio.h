#pragma once

namespace engine {

class Registry;

/// Registers the audio component types (AudioSource, AudioListener) with their scene fields and methods.
void RegisterAudio(Registry& r);

}  // namespace engine

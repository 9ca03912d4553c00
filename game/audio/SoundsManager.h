#pragma once
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/audio/SoundsLocation.h"

namespace engine {
class AudioMixer;
class AudioSource;
class Scene;
class Slider;
class Toggle;
}  // namespace engine

namespace game {

/// The one persistent owner of the game's music and interface sounds and of the music, sound and vibration
/// settings. Callers reach it through `instance` and test that it exists first.
class SoundsManager : public engine::Behaviour {
 public:
  static inline SoundsManager* instance = nullptr;

  engine::Ref<engine::GameObject> Settings;
  engine::Ref<engine::Slider> SoundsSlider;
  engine::Ref<engine::Slider> MusicSlider;
  std::shared_ptr<engine::AudioMixer> Audio_Mixer;
  engine::Ref<engine::AudioSource> MainMenuMusic;
  engine::Ref<engine::AudioSource> GamePlayMusic;
  engine::Ref<engine::AudioSource> MusicSource;
  engine::Ref<engine::AudioSource> ButtonSound;
  engine::Ref<engine::AudioSource> PlayButtonSound;
  engine::Ref<engine::AudioSource> N_P_ButtonSound;
  engine::Ref<engine::AudioSource> LevelComplete_DS;
  engine::Ref<engine::AudioSource> LevelFail_DS;
  engine::Ref<engine::AudioSource> PickupSound;
  engine::Ref<engine::Toggle> MusicToggle;
  engine::Ref<engine::Toggle> SoundToggle;
  engine::Ref<engine::Toggle> VibrationToggle;

  /// The singleton step: the first manager survives scene loads, later copies destroy themselves.
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void Play_Sound(SoundsLocation Soundss);
  /// `Play_Sound` for bindings, which pass the cue as its number.
  void PlaySoundByNumber(int cue) { Play_Sound(static_cast<SoundsLocation>(cue)); }
  void OnMusicSource(bool IsPlay);
  void PlayVibration();
  void SettingsPanel();
  void SettingsPanelOk();
  void MusicController();
  void SoundController();
  void VibrationController();
  void SetSoundsLevel(float SoundsLevel);
  void SetMusicLevel(float MusicLevel);
  void MusicBehaviour();
  void SoundBehaviour();
  void VibrationBehaviour();

 private:
  void OnSceneLoaded(engine::Scene& scene);
  void SetButtonIgnoresPause(bool ignore);
  void ResultTail();
  int sceneLoadedId_ = 0;
  bool duplicate_ = false;
};

}  // namespace game

/*
 * Keeps one sound manager alive across scenes, points MusicSource at the track of the current
 * scene and turns cues into playing and pausing. The on/off settings live in PlayerPrefs as 1 or
 * 0: Start applies them, and the controller methods write them from the toggles. Sound is switched
 * through the listener's volume, which the music source ignores, while pausing uses the listener's
 * pause, which the button sound can be told to ignore. Awake settles which copy survives before
 * Start does its work.
 */
#include "game/audio/SoundsManager.h"

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/platform/Debug.h"
#include "engine/platform/Device.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "game/common/SceneSwitches.h"

namespace game {

using engine::PlayerPrefs;

namespace {
void PlaySource(const engine::Ref<engine::AudioSource>& source) {
  if (source) source->Play();
}
void SetToggle(const engine::Ref<engine::Toggle>& toggle, bool on) {
  // The stored setting is being shown, not changed: the toggle's bindings must not write it back.
  if (toggle) toggle->SetIsOnWithoutNotify(on);
}
}  // namespace

void SoundsManager::Awake() {
  engine::DontDestroyOnLoad(&gameObject());
  if (instance && instance != this) {
    // Lets Start return early if it still runs on this copy.
    duplicate_ = true;
    engine::Destroy(&gameObject());
    return;
  }
  instance = this;
  if (auto* scenes = engine::SceneManager::Current())
    sceneLoadedId_ = scenes->sceneLoaded.Add([this](engine::Scene& scene) { OnSceneLoaded(scene); });
}

void SoundsManager::OnDestroy() {
  // A duplicate never subscribed, so it must leave the survivor's pointer and subscription alone.
  // The survivor has to unsubscribe because its handler captures this.
  if (instance != this) return;
  instance = nullptr;
  if (auto* scenes = engine::SceneManager::Current()) scenes->sceneLoaded.Remove(sceneLoadedId_);
}

void SoundsManager::Start() {
  if (duplicate_) return;
  const std::string& sceneName = engine::SceneManager::GetActiveScene().name;
  engine::Debug::Log("Start Function   " + sceneName);
  // Another scene name leaves MusicSource as it was set.
  if (sceneName == "MainMenu") MusicSource = MainMenuMusic;
  if (sceneName == "Gameplay") MusicSource = GamePlayMusic;
  SetButtonIgnoresPause(false);
  // The Sound setting works by listener volume; ignoring it keeps the music audible with sound
  // switched off.
  if (MusicSource) MusicSource->ignoreListenerVolume = true;
  // Switches all three settings on once. This has to come before the three calls below, which read
  // them.
  if (PlayerPrefs::GetInt("FirstTime") == 0) {
    PlayerPrefs::SetInt("Music", 1);
    PlayerPrefs::SetInt("Sound", 1);
    PlayerPrefs::SetInt("Vibration", 1);
    PlayerPrefs::SetInt("FirstTime", 1);
  }
  MusicBehaviour();
  SoundBehaviour();
  VibrationBehaviour();
}

// Chooses the track and stops the other one but starts nothing; the new track plays when a cue
// asks for it.
void SoundsManager::OnSceneLoaded(engine::Scene& scene) {
  if (scene.name == "MainMenu") {
    MusicSource = MainMenuMusic;
    if (GamePlayMusic) GamePlayMusic->Stop();
  } else if (scene.name == "Gameplay") {
    MusicSource = GamePlayMusic;
    if (MainMenuMusic) MainMenuMusic->Stop();
  }
  SetButtonIgnoresPause(false);
  if (MusicSource) MusicSource->ignoreListenerVolume = true;
}

void SoundsManager::SetButtonIgnoresPause(bool ignore) {
  if (ButtonSound) ButtonSound->ignoreListenerPause = ignore;
}

// Shared ending of both result cues: the music pauses, and the button sound is exempt should the
// listener be paused later.
void SoundsManager::ResultTail() {
  SetButtonIgnoresPause(true);
  OnMusicSource(false);
  PlayVibration();
}

void SoundsManager::Play_Sound(SoundsLocation Soundss) {
  switch (Soundss) {
    case SoundsLocation::MainMenu:
    case SoundsLocation::GamePlayMusic:
      // Both cues play the current MusicSource, so the scene picks the track, not the cue.
      OnMusicSource(true);
      break;
    case SoundsLocation::Pause:
      OnMusicSource(false);
      // Exempted before the listener pauses, so the button sound stays audible throughout.
      SetButtonIgnoresPause(true);
      engine::AudioListener::SetPause(true);
      break;
    case SoundsLocation::LevelComplete:
      engine::Debug::Log("Level Completed");
      PlaySource(LevelComplete_DS);
      ResultTail();
      break;
    case SoundsLocation::LevelFail:
      PlaySource(LevelFail_DS);
      ResultTail();
      break;
    case SoundsLocation::pickup:
      PlaySource(PickupSound);
      break;
    case SoundsLocation::ButtonSound:
      PlaySource(ButtonSound);
      break;
    case SoundsLocation::PlayBtnSoun:
      PlaySource(PlayButtonSound);
      break;
    case SoundsLocation::N_P_BtnSoun:
      PlaySource(N_P_ButtonSound);
      break;
    case SoundsLocation::Resume:
      // Undoes the three steps of the Pause cue.
      SetButtonIgnoresPause(false);
      OnMusicSource(true);
      engine::AudioListener::SetPause(false);
      break;
  }
}

// With Music at 1, true plays and false pauses; with Music at 0 the source is paused even when
// asked to play.
void SoundsManager::OnMusicSource(bool IsPlay) {
  const int music = PlayerPrefs::GetInt("Music");
  engine::AudioSource* source = MusicSource.get();
  if (!source) return;
  if (music == 1 && IsPlay)
    source->Play();
  else if (!IsPlay)
    source->Pause();
  if (music == 0) source->Pause();
}

void SoundsManager::PlayVibration() {
  if (PlayerPrefs::GetInt("Vibration") == 1) engine::Device::Vibrate();
}

// Pauses through the listener alone, without touching the music source's own play state;
// SettingsPanelOk reverses each step.
void SoundsManager::SettingsPanel() {
  scene::SetActive(Settings, true);
  SetButtonIgnoresPause(true);
  engine::AudioListener::SetPause(true);
}

void SoundsManager::SettingsPanelOk() {
  SetButtonIgnoresPause(false);
  scene::SetActive(Settings, false);
  engine::AudioListener::SetPause(false);
}

void SoundsManager::MusicController() {
  if (!MusicToggle) return;
  if (MusicToggle->isOn()) {
    PlayerPrefs::SetInt("Music", 1);
    // Takes effect at once, as well as being stored for the next start.
    PlaySource(MusicSource);
  } else {
    PlayerPrefs::SetInt("Music", 0);
    if (MusicSource) MusicSource->Pause();
  }
}

void SoundsManager::SoundController() {
  if (!SoundToggle) return;
  const bool on = SoundToggle->isOn();
  // Silences the sources that follow the listener's volume, without stopping them.
  engine::AudioListener::SetVolume(on ? 1.0f : 0.0f);
  PlayerPrefs::SetInt("Sound", on ? 1 : 0);
}

void SoundsManager::VibrationController() {
  if (!VibrationToggle) return;
  if (VibrationToggle->isOn()) {
    // Gives a sample of the effect. It calls the device directly because PlayVibration would still
    // read the old setting at this point.
    engine::Device::Vibrate();
    PlayerPrefs::SetInt("Vibration", 1);
  } else {
    PlayerPrefs::SetInt("Vibration", 0);
  }
}

// The mixer takes the argument, but the stored value comes from the slider, so without a slider
// the level is applied and not kept.
void SoundsManager::SetSoundsLevel(float SoundsLevel) {
  if (Audio_Mixer) Audio_Mixer->SetFloat("BG_Sound", SoundsLevel);
  if (SoundsSlider) PlayerPrefs::SetFloat("G_Sound", SoundsSlider->value());
}

void SoundsManager::SetMusicLevel(float MusicLevel) {
  if (Audio_Mixer) Audio_Mixer->SetFloat("Music", MusicLevel);
  // The level has its own key, apart from the on/off setting "Music".
  if (MusicSlider) PlayerPrefs::SetFloat("G_Music", MusicSlider->value());
}

// Brings both playback and toggle into line with the stored setting; a value other than 0 or 1
// changes neither.
void SoundsManager::MusicBehaviour() {
  const int music = PlayerPrefs::GetInt("Music");
  if (music == 1) {
    PlaySource(MusicSource);
    SetToggle(MusicToggle, true);
  } else if (music == 0) {
    if (MusicSource) MusicSource->Pause();
    SetToggle(MusicToggle, false);
  }
}

void SoundsManager::SoundBehaviour() {
  const int sound = PlayerPrefs::GetInt("Sound");
  if (sound == 1) {
    engine::AudioListener::SetVolume(1);
    SetToggle(SoundToggle, true);
  } else if (sound == 0) {
    engine::AudioListener::SetVolume(0);
    SetToggle(SoundToggle, false);
  }
}

// Only the toggle needs setting here, since PlayVibration reads the stored value each time.
void SoundsManager::VibrationBehaviour() {
  const int vibration = PlayerPrefs::GetInt("Vibration");
  if (vibration == 1)
    SetToggle(VibrationToggle, true);
  else if (vibration == 0)
    SetToggle(VibrationToggle, false);
}

}  // namespace game

/*
 * Tests the sound manager against stored preferences, the audio listener, the mixer and the
 * device's vibration counter. Make builds a manager with everything it refers to and then wakes
 * it, so preferences a test writes before Make act as settings from an earlier run. After that the
 * tests send cues through Play_Sound or call the handlers of toggles and sliders, and look at
 * which sources play and what was stored. Music and sound are silenced in different ways: music by
 * pausing its source, sound by setting the listener's volume to 0.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/platform/Device.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "game/audio/SoundsManager.h"
#include "game/register.h"

namespace game {
namespace {

using engine::AudioListener;
using engine::AudioSource;
using engine::PlayerPrefs;

/// A sound manager with every source, toggle and slider, in a scene of the given name.
class Sounds : public ::testing::Test {
 protected:
  // Everything hangs under one object, which is switched off while it is wired. Switching it on
  // wakes the manager with all references set, and the step after it lets the manager finish
  // starting.
  void Make(const std::string& sceneName = "MainMenu") {
    world.engine().RunScene(world.engine().NewScene(sceneName, sceneName == "MainMenu" ? 3 : 2));
    engine::GameObject* obj = world.Create("SoundManager");
    auto source = [&](const char* name) {
      auto* s = world.Spawn<AudioSource>(name, obj);
      // With this off, a source that is found playing was started by the manager and not by waking
      // up.
      s->playOnAwake = false;
      s->clip = engine::AudioClip::Load("sounds/click.wav");
      return engine::Ref<AudioSource>(s);
    };
    auto toggle = [&](const char* name) { return engine::Ref<engine::Toggle>(world.Spawn<engine::Toggle>(name, obj)); };
    obj->SetActive(false);  // wire everything before the manager wakes up
    manager = world.Add<SoundsManager>(obj);
    manager->MainMenuMusic = source("MenuMusic");
    manager->GamePlayMusic = source("GameMusic");
    manager->MusicSource = manager->MainMenuMusic;
    manager->ButtonSound = source("Click");
    manager->PlayButtonSound = source("PlayClick");
    manager->N_P_ButtonSound = source("NextClick");
    manager->LevelComplete_DS = source("Complete");
    manager->LevelFail_DS = source("Fail");
    manager->PickupSound = source("Pickup");
    manager->MusicToggle = toggle("MusicToggle");
    manager->SoundToggle = toggle("SoundToggle");
    manager->VibrationToggle = toggle("VibrationToggle");
    manager->SoundsSlider = world.Spawn<engine::Slider>("SoundsSlider", obj);
    manager->MusicSlider = world.Spawn<engine::Slider>("MusicSlider", obj);
    manager->Settings = world.Create("Settings", obj);
    manager->Audio_Mixer = engine::AudioMixer::Create("main");
    // Both parameters start at 0, so the levels set later show up as a change.
    manager->Audio_Mixer->ExposeParameter("BG_Sound", 0);
    manager->Audio_Mixer->ExposeParameter("Music", 0);
    obj->SetActive(true);
    world.Step();
  }
  // Follows MusicSource at the time of the call, so it yields the gameplay source once the manager
  // has switched.
  AudioSource& music() { return *manager->MusicSource; }
  SoundsManager* manager = nullptr;
  engine::TestWorld world{Register};
};

// Relies on no "FirstTime" preference being stored: the manager then writes 1 for each setting and
// marks the first run as done.
TEST_F(Sounds, FirstRunTurnsEverythingOnAndPlaysTheMenuMusic) {
  Make();
  EXPECT_EQ(PlayerPrefs::GetInt("FirstTime"), 1);
  for (const char* key : {"Music", "Sound", "Vibration"}) EXPECT_EQ(PlayerPrefs::GetInt(key), 1) << key;
  EXPECT_TRUE(manager->MusicToggle->isOn());
  EXPECT_TRUE(manager->SoundToggle->isOn());
  EXPECT_TRUE(manager->VibrationToggle->isOn());
  EXPECT_EQ(manager->MusicSource.get(), manager->MainMenuMusic.get());
  EXPECT_TRUE(music().isPlaying());
  // Turning sound off sets the listener's volume to 0; the music ignores that volume, so the two
  // settings stay independent.
  EXPECT_TRUE(music().ignoreListenerVolume);
  EXPECT_EQ(engine::Device::vibrateCount(), 0) << "showing the stored setting is not turning the toggle on";
}

TEST_F(Sounds, StoredSettingsAreApplied) {
  // Without this mark the manager would take it for a first run and put 1 over the zeros below.
  PlayerPrefs::SetInt("FirstTime", 1);
  PlayerPrefs::SetInt("Music", 0);
  PlayerPrefs::SetInt("Sound", 0);
  PlayerPrefs::SetInt("Vibration", 0);
  Make();
  EXPECT_FALSE(music().isPlaying());
  EXPECT_FALSE(manager->MusicToggle->isOn());
  EXPECT_FALSE(manager->SoundToggle->isOn());
  EXPECT_FALSE(manager->VibrationToggle->isOn());
  EXPECT_EQ(AudioListener::volume(), 0);
  // With music off the music cues leave it paused.
  for (SoundsLocation cue : {SoundsLocation::MainMenu, SoundsLocation::GamePlayMusic, SoundsLocation::Resume}) {
    manager->Play_Sound(cue);
    EXPECT_FALSE(music().isPlaying()) << static_cast<int>(cue);
  }
}

// Pausing stops the music and pauses the listener, which holds back the other sources. The button
// click is exempted for as long as the pause lasts, so that menus still click, and Resume takes
// the exemption away again.
TEST_F(Sounds, PauseKeepsTheClickAudibleAndResumeBringsTheMusicBack) {
  Make();
  manager->Play_Sound(SoundsLocation::Pause);
  EXPECT_TRUE(AudioListener::pause());
  EXPECT_TRUE(manager->ButtonSound->ignoreListenerPause);
  EXPECT_FALSE(music().isPlaying());
  manager->Play_Sound(SoundsLocation::ButtonSound);
  EXPECT_TRUE(manager->ButtonSound->isPlaying());
  EXPECT_FALSE(manager->ButtonSound->heldByListener()) << "the click is heard through the pause";
  // The pickup sound has no exemption, so it is started but held, which shows that the pause
  // really covers other sources.
  manager->Play_Sound(SoundsLocation::pickup);
  EXPECT_TRUE(manager->PickupSound->heldByListener());
  manager->Play_Sound(SoundsLocation::Resume);
  EXPECT_FALSE(AudioListener::pause());
  EXPECT_FALSE(manager->ButtonSound->ignoreListenerPause);
  EXPECT_TRUE(music().isPlaying());
}

// jingle is the name Make gives the source's object, and vibrations is how many more times the
// device should have vibrated after the cue.
struct ResultCase {
  SoundsLocation cue;
  int vibration;
  const char* jingle;
  int vibrations;
};

class SoundsResult : public Sounds, public ::testing::WithParamInterface<ResultCase> {};

TEST_P(SoundsResult, CuePlaysItsJinglePausesTheMusicAndVibratesWhenAllowed) {
  const ResultCase c = GetParam();
  // Marks the first run as done, so the case's vibration setting survives Make.
  PlayerPrefs::SetInt("FirstTime", 1);
  PlayerPrefs::SetInt("Music", 1);
  PlayerPrefs::SetInt("Vibration", c.vibration);
  Make();
  // Counted after Make, so the difference covers the cue alone.
  const int before = engine::Device::vibrateCount();
  manager->Play_Sound(c.cue);
  EXPECT_TRUE(engine::GameObject::Find(c.jingle)->GetComponent<AudioSource>()->isPlaying());
  EXPECT_FALSE(music().isPlaying());
  EXPECT_TRUE(manager->ButtonSound->ignoreListenerPause);
  EXPECT_EQ(engine::Device::vibrateCount() - before, c.vibrations);
}

INSTANTIATE_TEST_SUITE_P(Cues, SoundsResult,
                         ::testing::Values(ResultCase{SoundsLocation::LevelComplete, 0, "Complete", 0},
                                           ResultCase{SoundsLocation::LevelComplete, 1, "Complete", 1},
                                           ResultCase{SoundsLocation::LevelFail, 1, "Fail", 1}));

// The toggles are changed without notifying, and the handler is then called by hand, so it runs
// exactly once per change and the vibration count can be exact.
TEST_F(Sounds, TogglesStoreTheirSettingAndVibrationGivesFeedbackOnlyWhenTurnedOn) {
  Make();
  const int before = engine::Device::vibrateCount();
  manager->VibrationToggle->SetIsOnWithoutNotify(false);
  manager->VibrationController();
  EXPECT_EQ(PlayerPrefs::GetInt("Vibration"), 0);
  EXPECT_EQ(engine::Device::vibrateCount(), before);
  manager->VibrationToggle->SetIsOnWithoutNotify(true);
  manager->VibrationController();
  EXPECT_EQ(PlayerPrefs::GetInt("Vibration"), 1);
  EXPECT_EQ(engine::Device::vibrateCount(), before + 1);

  manager->MusicToggle->SetIsOnWithoutNotify(false);
  manager->MusicController();
  EXPECT_EQ(PlayerPrefs::GetInt("Music"), 0);
  EXPECT_FALSE(music().isPlaying());
  manager->SoundToggle->SetIsOnWithoutNotify(false);
  manager->SoundController();
  EXPECT_EQ(AudioListener::volume(), 0);
  EXPECT_EQ(PlayerPrefs::GetInt("Sound"), 0);
}

TEST_F(Sounds, SlidersSetTheMixerAndStoreTheirValues) {
  Make();
  manager->SoundsSlider->SetValue(0.25f);
  // The handler sends its argument to the mixer but stores the slider's position, so -12 ends up
  // in "BG_Sound" and 0.25 in "G_Sound".
  manager->SetSoundsLevel(-12);
  float v = 0;
  ASSERT_TRUE(manager->Audio_Mixer->GetFloat("BG_Sound", v));
  EXPECT_EQ(v, -12);
  EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("G_Sound"), 0.25f);
  manager->MusicSlider->SetValue(0.5f);
  manager->SetMusicLevel(-6);
  ASSERT_TRUE(manager->Audio_Mixer->GetFloat("Music", v));
  EXPECT_EQ(v, -6);
  EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("G_Music"), 0.5f);
}

TEST_F(Sounds, LoadingTheGameplaySceneSwitchesTheMusicAndStopsTheMenuMusicAtOnce) {
  Make();
  ASSERT_TRUE(manager->MainMenuMusic->isPlaying());
  // Loading returns an error if it fails, so false means success. No step follows, so the switch
  // has to happen during the load, and the manager has to outlive the scene it was made in.
  ASSERT_FALSE(world.LoadSceneText(R"({"name": "Gameplay", "objects": [{"name": "River"}]})"));
  EXPECT_EQ(manager->MusicSource.get(), manager->GamePlayMusic.get());
  EXPECT_FALSE(manager->MainMenuMusic->isPlaying());
  EXPECT_FALSE(manager->GamePlayMusic->isPlaying()) << "the scene's own script starts its music";
  EXPECT_TRUE(manager->GamePlayMusic->ignoreListenerVolume);
  manager->Play_Sound(SoundsLocation::GamePlayMusic);
  EXPECT_TRUE(manager->GamePlayMusic->isPlaying());
}

TEST_F(Sounds, ASecondManagerDestroysItself) {
  Make();
  engine::GameObject* copy = world.Create("SoundManager copy");
  world.Add<SoundsManager>(copy);
  // The reference turns false when its object is destroyed, so the test can ask about the copy
  // without touching a dead pointer.
  engine::Ref<engine::GameObject> ref(copy);
  world.Step();
  EXPECT_FALSE(ref);
  // The copy must not have taken over the shared instance before it went.
  EXPECT_EQ(SoundsManager::instance, manager);
}

}  // namespace
}  // namespace game

/*
 * Checks sound playback from clip files and mixer settings through sources down to the voices of a
 * backend. Most tests run on the null backend, whose voice list, positions and play log show what
 * would be heard, and the last test renders real samples through OpenAL. Sources are set up
 * silent, started by the test and then advanced by fixed steps, so clip times can be compared with
 * exact sums. Listener pause, listener volume and mixer levels are shared by several sources and
 * are checked for how they combine with each source's own settings.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioFieldCodecs.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/null/NullAudioBackend.h"
#include "engine/audio/openal/OpenALBackend.h"
#include "engine/core/Time.h"
#include "engine/platform/SourceTree.h"
#include "engine/testing/TestWorld.h"

namespace engine {
namespace {

constexpr float kDt = 1.0f / 50.0f;  // exact in binary steps of the clips' lengths below

// Works while the world still has its null backend. The loopback test swaps the backend and
// therefore inspects rendered samples instead.
NullAudioBackend& Null(TestWorld& world) {
  auto* b = dynamic_cast<NullAudioBackend*>(&world.engine().GetSubsystem<AudioSystem>()->backend());
  EXPECT_NE(b, nullptr) << "headless runs use the null backend";
  return *b;
}

// A clip of `seconds` of a quiet square wave at 8 kHz.
std::shared_ptr<AudioClip> Tone(const char* name, double seconds) {
  std::vector<int16_t> samples(static_cast<size_t>(seconds * 8000));
  // The sign flips every 20 samples, so one full wave takes 40 samples, which is 200 Hz at this
  // rate.
  for (size_t i = 0; i < samples.size(); ++i) samples[i] = (i / 20) % 2 ? 8000 : -8000;
  return AudioClip::Create(name, std::move(samples), 1, 8000);
}

// Clearing playOnAwake keeps the source quiet until the test calls Play, so the test decides in
// which frame the sound starts.
AudioSource* Source(TestWorld& world, const char* name, std::shared_ptr<AudioClip> clip = nullptr) {
  auto* s = world.Spawn<AudioSource>(name);
  s->playOnAwake = false;
  s->clip = std::move(clip);
  return s;
}

TEST(AudioClip, LoadsTheGameSoundsOnceEachAsSixteenBitMono) {
  TestWorld world;
  for (const char* file :
       {"sounds/menu_music.wav", "sounds/gameplay_music.wav", "sounds/click.wav", "sounds/level_complete.wav",
        "sounds/level_failed.wav", "sounds/pickup.wav", "sounds/tick.wav", "sounds/engine.wav",
        "sounds/splash.wav", "sounds/shot.wav", "sounds/explosion.wav", "sounds/crash.wav"}) {
    std::string error;
    auto clip = AudioClip::Load(file, error);
    ASSERT_NE(clip, nullptr) << error;
    EXPECT_EQ(clip->channels(), 1) << file;
    EXPECT_GT(clip->length(), 0.02) << file;
    // This compares pointers, so a second load that decoded an equal copy would fail.
    EXPECT_EQ(AudioClip::Load(file, error), clip) << file << " is loaded once and shared";
  }
  std::string error;
  EXPECT_EQ(AudioClip::Load("sounds/no_such.wav", error), nullptr);
  EXPECT_NE(error.find("sounds/no_such.wav"), std::string::npos) << error;
}

// A pipe would block the open for ever and a folder is no sound: only regular files are read.
TEST(AudioClip, ReadsOnlyRegularFiles) {
  TestWorld world;
  // The pipe and the folder both have a .wav ending, so the refusal has to come from the kind of
  // file and not from its name.
  const std::filesystem::path pipe = world.dataDir() / "horn.wav";
  const std::filesystem::path folder = world.dataDir() / "engine.wav";
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  std::filesystem::create_directories(folder);
  const std::pair<std::filesystem::path, std::string> cases[] = {
      {pipe, "is not a regular file (a pipe)"},
      {folder, "is a folder"},
      {"/dev/zero", "is not a regular file (a device)"},
  };
  for (const auto& [file, why] : cases) {
    std::string error;
    EXPECT_EQ(AudioClip::Load(file, error), nullptr) << file;
    EXPECT_EQ(error, "cannot load sound '" + file.string() + "': " + why);
  }
}

TEST(AudioSource, ClipTimeRunsInRealTimeThenLoopsOrEnds) {
  TestWorld world;
  auto* once = Source(world, "Once", Tone("short", 0.5));
  auto* looped = Source(world, "Looped", Tone("hum", 0.5));
  looped->loop = true;
  world.Step();
  Time::timeScale = 0;  // a frozen game keeps its sounds going
  once->Play();
  looped->Play();
  world.Step(10, kDt);
  // Ten steps follow Play but nine count: 9 times 0.02 is 0.18 seconds.
  EXPECT_NEAR(once->time(), 9 * kDt, 1e-6) << "the frame a sound starts in does not count";
  EXPECT_NEAR(Null(world).Find(once->voice())->position, once->time(), 1e-6);
  world.Step(20, kDt);
  EXPECT_FALSE(once->isPlaying());
  // Voice 0 means that the source holds no voice; a finished clip has to give its voice back.
  EXPECT_EQ(once->voice(), 0u);
  EXPECT_TRUE(looped->isPlaying());
  // After 30 steps, 29 of them counted, 0.58 seconds have run. The loop takes off one clip length
  // of 0.5 and leaves 0.08.
  EXPECT_NEAR(looped->time(), 29 * kDt - 0.5, 1e-6);
  EXPECT_EQ(Null(world).voices().size(), 1u);
}

TEST(AudioSource, PlayAfterPauseResumesWhereItWasAndStopStartsOver) {
  TestWorld world;
  auto* music = Source(world, "Music", Tone("music", 4));
  world.Step();
  music->Play();
  world.Step(11, kDt);
  music->Pause();
  const double at = music->time();
  world.Step(5, kDt);
  EXPECT_DOUBLE_EQ(music->time(), at);
  // A paused source keeps its voice, marked as paused, which is how a later Play can go on from
  // the same place.
  EXPECT_TRUE(Null(world).Find(music->voice())->params.paused);
  music->Play();
  EXPECT_DOUBLE_EQ(music->time(), at);
  EXPECT_FALSE(Null(world).Find(music->voice())->params.paused);
  // Stop drops the position, so the same Play call that resumed a moment ago now begins at zero.
  music->Stop();
  music->Play();
  EXPECT_EQ(music->time(), 0);
}

TEST(AudioListener, PauseHoldsEverySourceButAClickThatIgnoresIt) {
  TestWorld world;
  auto click = AudioClip::Load("sounds/click.wav");
  ASSERT_NE(click, nullptr);
  auto* music = Source(world, "Music", Tone("music", 4));
  music->loop = true;
  auto* buttons = Source(world, "ButtonSound");
  auto* effects = Source(world, "Effects");
  world.Step();
  music->Play();
  world.Step(5, kDt);

  buttons->ignoreListenerPause = true;
  // The pause is set while the music already sounds and before the two clicks start, so it is
  // tested on a running voice and on new one-shots.
  AudioListener::SetPause(true);
  const double musicAt = music->time();
  EXPECT_TRUE(Null(world).Find(music->voice())->params.paused) << "the pause applies at once";
  buttons->PlayOneShot(click, 0.5f);
  effects->PlayOneShot(click);
  world.Step(1, kDt);

  NullAudioBackend& null = Null(world);
  EXPECT_EQ(null.CountSounding("click"), 1) << "only the click that ignores the pause sounds";
  ASSERT_GE(null.played().size(), 2u);
  // The log ends with the two one-shots in call order, so the entry before the last belongs to the
  // buttons.
  const auto& clicked = null.played()[null.played().size() - 2];
  EXPECT_EQ(clicked.label, "ButtonSound");
  EXPECT_TRUE(clicked.oneShot);
  EXPECT_FLOAT_EQ(clicked.gain, 0.5f);
  world.Step(5, kDt);
  // This relies on click.wav being short enough to end within the six steps since it was started.
  EXPECT_EQ(buttons->oneShotCount(), 0) << "the click played out during the pause";
  EXPECT_EQ(effects->oneShotCount(), 1) << "the held click waits";
  EXPECT_DOUBLE_EQ(music->time(), musicAt);
  EXPECT_TRUE(music->isPlaying()) << "the listener holds a source without stopping it";

  AudioListener::SetPause(false);
  world.Step(1, kDt);
  // One step after the pause adds exactly one step of time; the held stretch is not caught up.
  EXPECT_NEAR(music->time(), musicAt + kDt, 1e-6);
  EXPECT_EQ(null.CountSounding("click"), 1) << "the held click goes on after the pause";
}

TEST(AudioListener, VolumeSilencesEffectsButNotMusicThatIgnoresIt) {
  TestWorld world;
  auto* music = Source(world, "Music", Tone("music", 4));
  music->volume = 0.8f;
  music->ignoreListenerVolume = true;
  auto* engineHum = Source(world, "Engine", Tone("hum", 4));
  engineHum->volume = 0.6f;
  world.Step();
  music->Play();
  engineHum->Play();
  // The volume changes after both sources have started, and the gains are read without a step
  // between, so a change must reach running voices directly.
  AudioListener::SetVolume(0);
  NullAudioBackend& null = Null(world);
  EXPECT_FLOAT_EQ(null.Find(music->voice())->params.gain, 0.8f);
  EXPECT_FLOAT_EQ(null.Find(engineHum->voice())->params.gain, 0.0f);
  engineHum->PlayOneShot(Tone("pickup", 0.2), 1);
  // A one-shot at zero volume is still played and logged, with a gain of zero.
  EXPECT_FLOAT_EQ(null.played().back().gain, 0.0f);
  AudioListener::SetVolume(0.5f);
  EXPECT_FLOAT_EQ(null.Find(music->voice())->params.gain, 0.8f);
  // The source's own volume and the listener's multiply: 0.6 times 0.5 is 0.3.
  EXPECT_FLOAT_EQ(null.Find(engineHum->voice())->params.gain, 0.3f);
  world.engine().GetSubsystem<AudioSystem>()->SetMasterMute(true);
  EXPECT_FLOAT_EQ(null.Find(music->voice())->params.gain, 0.0f) << "the master mute silences everything";
}

TEST(AudioMixer, ExposedParametersByNameScaleTheSourcesRoutedToTheirGroups) {
  TestWorld world;
  std::string error;
  auto mixer = AudioMixer::Load("sounds/main.mixer.json", error);
  ASSERT_NE(mixer, nullptr) << error;
  auto* music = Source(world, "Music", Tone("music", 4));
  music->outputAudioMixerGroup = mixer->FindGroup("Music");
  auto* effects = Source(world, "Effects", Tone("hum", 4));
  effects->outputAudioMixerGroup = mixer->FindGroup("Sounds");
  world.Step();
  music->Play();
  effects->Play();

  struct Case {
    const char* name;
    float value;
    bool known;
  };
  // Exposed parameters have their own names, apart from the groups. "Sounds" is a group but no
  // parameter, and its level is set through "BG_Sound". Names are case-sensitive, so "music" is
  // unknown.
  for (const Case& c : {Case{"Music", -20, true}, Case{"BG_Sound", -80, true}, Case{"music", 0, false},
                        Case{"Sounds", 0, false}, Case{"Master", 0, false}}) {
    // A starting value that no case sets shows whether GetFloat wrote to its output.
    float read = 123;
    EXPECT_EQ(mixer->SetFloat(c.name, c.value), c.known) << c.name;
    EXPECT_EQ(mixer->GetFloat(c.name, read), c.known) << c.name;
    EXPECT_EQ(read, c.known ? c.value : 123) << c.name << ": an unknown name leaves the output alone";
  }
  world.Step();
  NullAudioBackend& null = Null(world);
  // Decibels turn into gain as 10 to the power of dB / 20, so -20 gives 0.1. By that formula -80
  // would give 0.0001, but the bottom level has to be exactly zero.
  EXPECT_NEAR(null.Find(music->voice())->params.gain, 0.1f, 1e-6) << "-20 dB";
  EXPECT_EQ(null.Find(effects->voice())->params.gain, 0.0f) << "-80 dB is silence";
  // Clearing a parameter drops the value set at run time, and the group returns to full gain.
  EXPECT_TRUE(mixer->ClearFloat("Music"));
  world.Step();
  EXPECT_FLOAT_EQ(null.Find(music->voice())->params.gain, 1.0f);
}

TEST(AudioMixer, BadMixerFileNamesTheFileAndTheValue) {
  TestWorld world;
  const auto file = world.dataDir() / "bad.mixer.json";
  // The JSON itself is well formed; the fault is a parent that names no group. The error must give
  // the file and the path of the value within it.
  std::ofstream(file) << R"({"groups": [{"name": "Music", "parent": "Nowhere"}]})";
  std::string error;
  EXPECT_EQ(AudioMixer::Load(file, error), nullptr);
  EXPECT_NE(error.find("bad.mixer.json"), std::string::npos) << error;
  EXPECT_NE(error.find("/groups/0/parent"), std::string::npos) << error;
}

// Clip and mixer fields need just the asset root from the context. An attempt to resolve an object
// throws, so a codec that tried it would fail the test.
struct StubContext : FieldContext {
  GameObject* ResolveObject(std::string_view) override { throw FieldError("no objects here"); }
  std::string ReferenceTo(const GameObject*) override { return {}; }
  std::filesystem::path AssetRoot() const override { return engine::SourceDir() / "content"; }
};

TEST(AudioSource, SceneFieldsNameClipsAndMixerGroupsByPath) {
  TestWorld world;
  StubContext ctx;
  const TypeInfo* type = Registry::Instance().Find("AudioSource");
  ASSERT_NE(type, nullptr);
  auto* s = Source(world, "FromScene");
  type->FindField("clip")->read(*s, "sounds/click.wav", ctx);
  type->FindField("outputAudioMixerGroup")->read(*s, "sounds/main.mixer.json#Music", ctx);
  ASSERT_NE(s->clip, nullptr);
  EXPECT_EQ(s->clip->name(), "click");
  EXPECT_EQ(s->outputAudioMixerGroup.name(), "Music");
  // Writing gives back the same text that was read, so loading and saving a scene keeps its asset
  // paths.
  EXPECT_EQ(type->FindField("clip")->write(*s, ctx), "sounds/click.wav");
  EXPECT_EQ(type->FindField("outputAudioMixerGroup")->write(*s, ctx), "sounds/main.mixer.json#Music");

  struct Bad {
    const char* field;
    nlohmann::json value;
    const char* mentions;
  };
  // The cases are a missing file, a value that is not a string, a group the mixer lacks, and a
  // mixer path without the # and group name.
  for (const Bad& b : {Bad{"clip", "sounds/missing.wav", "sounds/missing.wav"}, Bad{"clip", 3, "path"},
                       Bad{"outputAudioMixerGroup", "sounds/main.mixer.json#Voices", "Voices"},
                       Bad{"outputAudioMixerGroup", "sounds/main.mixer.json", "#"}}) {
    try {
      type->FindField(b.field)->read(*s, b.value, ctx);
      // Reached when the read did not throw, which means that a bad value was accepted.
      ADD_FAILURE() << b.field << " accepted " << b.value;
    } catch (const FieldError& e) {
      EXPECT_NE(std::string(e.what()).find(b.mentions), std::string::npos) << e.what();
    }
  }
}

TEST(AudioSource, CopyAndDisableCarryNoSound) {
  TestWorld world;
  auto* music = Source(world, "Music", Tone("music", 4));
  music->loop = true;
  music->volume = 0.4f;
  world.Step();
  music->Play();
  world.Step(3, kDt);
  // The copy is taken from a source that is sounding. Its settings come along, but the voice must
  // not, or two sources would control one sound.
  GameObject* copy = Instantiate(&music->gameObject());
  auto* copied = copy->GetComponent<AudioSource>();
  EXPECT_FALSE(copied->isPlaying());
  EXPECT_EQ(copied->voice(), 0u);
  EXPECT_FLOAT_EQ(copied->volume, 0.4f);
  EXPECT_EQ(Null(world).voices().size(), 1u);

  music->gameObject().SetActive(false);
  EXPECT_TRUE(Null(world).voices().empty()) << "deactivating stops the sound";
  music->Play();
  EXPECT_TRUE(world.Logged("cannot play while disabled or inactive"));
  Destroy(copy);
  world.Step();
}

TEST(AudioSource, PlayOnAwakeStartsWhenEnabled) {
  TestWorld world;
  GameObject* obj = world.Create("Hum");
  // The object is inactive while the component is added, so the clip can be assigned before
  // enabling starts the sound.
  obj->SetActive(false);
  auto* hum = obj->AddComponent<AudioSource>();
  hum->clip = Tone("hum", 1);
  obj->SetActive(true);
  EXPECT_TRUE(hum->isPlaying());
  EXPECT_EQ(Null(world).CountSounding("hum"), 1);
}

TEST(OpenALBackend, LoopbackRendersAPlayedClipThatIsNotSilent) {
  auto loopback = OpenALBackend::OpenLoopback(22050);
  if (!loopback) GTEST_SKIP() << "ALC_SOFT_loopback is not available";
  TestWorld world;
  // The raw pointer is taken before the move empties the owning one. It stays usable as long as
  // the audio system keeps this backend.
  OpenALBackend* al = loopback.get();
  world.engine().GetSubsystem<AudioSystem>()->SetBackend(std::move(loopback));
  // The buffer holds 2205 frames of two interleaved channels, a tenth of a second at 22050 Hz.
  std::vector<int16_t> silence(2 * 2205);
  auto* source = Source(world, "Splash", AudioClip::Load("sounds/splash.wav"));
  ASSERT_NE(source->clip, nullptr);
  world.Step();
  al->RenderLoopback(silence.data(), 2205);
  // A tolerance of 2 allows for tiny mixing noise where exact zeros would be too strict.
  for (int16_t s : silence) ASSERT_LE(std::abs(s), 2) << "nothing plays yet";

  source->Play();
  world.Step();
  std::vector<int16_t> out(2 * 2205);
  al->RenderLoopback(out.data(), 2205);
  double sum = 0;
  for (int16_t s : out) sum += static_cast<double>(s) * s;
  // The root mean square measures loudness over the whole buffer, so a single stray sample can't
  // pass for sound.
  const double rms = std::sqrt(sum / static_cast<double>(out.size()));
  EXPECT_GT(rms, 300.0) << "a tenth of a second of the splash";

  // No step follows the pause, so it has to reach the device by itself.
  AudioListener::SetPause(true);
  al->RenderLoopback(out.data(), 2205);  // the mixer may finish its current update
  al->RenderLoopback(out.data(), 2205);
  for (int16_t s : out) ASSERT_LE(std::abs(s), 2) << "the listener pause reaches the device";
}

}  // namespace
}  // namespace engine

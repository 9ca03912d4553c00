// A game pad on level 1: each pad event, through the scripted input source, drives the named control it
// stands for (and the recorder names the control, not the pad), a stick inside its dead zone drives nothing,
// and pulling the pad out pauses the level.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/DesktopControls.h"
#include "app/Replay.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/SourceTree.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Slider.h"
#include "engine/vehicles/Pedal.h"
#include "game/register.h"
#include "game/state/GameManager.h"

namespace {

using engine::PadAxis;
using engine::PadButton;
using engine::ScriptedInput;

// Fixture that plays level 1 with a recorder attached to the desktop controls. A test feeds events
// to the scripted input source, steps the world, then compares two results: the control names that
// reached the recording, and the state of the pedals, the lever or the game.
class PadOnLevel1 : public ::testing::Test {
 protected:
  void SetUp() override {
    game::GameManager::Instance().i_CurrentLevel = 1;
    game::GameManager::Instance().i_GameMode = 1;
    engine::PlayerPrefs::SetInt("FIRSTTIME", 0);  // a returning player: the level starts with its briefing
    // The engine takes ownership of the controls; the raw pointer that comes back serves here to
    // attach the recorder. That happens before the scene loads and the first frame runs, so the
    // recording covers the level from its start.
    auto* controls = world.engine().AddSubsystem(std::make_unique<app::DesktopControls>());
    std::string error;
    // Recorded() reads this same path back while the recorder still has it open, so the tests
    // depend on each entry being in the file by the end of its frame.
    file = world.dataDir() / "pad.jsonl";
    ASSERT_TRUE(recorder.Open(file, error)) << error;
    controls->SetRecorder(&recorder);
    const auto loadError = world.LoadSceneFile(engine::SourceDir() / "content/scenes/Gameplay.scene.json");
    ASSERT_FALSE(loadError) << *loadError;
    world.Step(1);
  }

  /// The presses and releases recorded since the last call, as "Control down" / "Control up".
  std::vector<std::string> Recorded() {
    // The whole file is parsed afresh on each call, and the entries before `seen` are skipped. If
    // it fails to load, the result is empty and `seen` stays put, so a later successful call still
    // returns those entries.
    std::string error;
    const auto replay = app::Replay::Load(file, error);
    std::vector<std::string> out;
    if (!replay) return out;
    const auto& all = replay->actions();
    for (size_t i = seen; i < all.size(); ++i)
      out.push_back(all[i].control + (all[i].press ? " down" : " up"));
    // Moves the mark to the end: once the two entries for the briefing's OK have been returned,
    // the next call starts at index 2.
    seen = all.size();
    return out;
  }
  // The object and its component are used unchecked, so the name must belong to a pedal that Find
  // can reach at that moment.
  static bool Pedal(const char* name) {
    return engine::GameObject::Find(name)->GetComponent<engine::Pedal>()->pressed;
  }
  static float Lever() { return engine::GameObject::Find("Lever")->GetComponent<engine::Slider>()->value(); }

  engine::TestWorld world{game::Register};
  app::ReplayRecorder recorder;
  std::filesystem::path file;
  // How many recorded actions earlier calls of Recorded() have already handed out.
  size_t seen = 0;
};

// One frame of pad events, the controls it must drive and what the game shows for them afterwards.
struct PadStep {
  // Names the step in the failure output, through SCOPED_TRACE.
  const char* what;
  std::function<void(ScriptedInput&)> events;
  // Compared as an exact list, so the order of controls within one frame matters, and an empty
  // list demands that nothing was recorded.
  std::vector<std::string> drives;
  // Runs after the step's frames have passed; steps with nothing further to check use `always`.
  std::function<bool()> then;
  int frames = 1;
};

// The steps form one continuous session: sticks, buttons, the lever and the pause state carry over
// from one to the next. A step that is moved, dropped or inserted changes what the following ones
// must expect.
TEST_F(PadOnLevel1, EachPadEventDrivesTheControlItStandsFor) {
  auto& g = game::GameManager::Instance();
  const auto always = [] { return true; };
  const PadStep steps[] = {
      {"plugged in", [](ScriptedInput& s) { s.PadAdded(4); }, {}, always},
      {"A presses the briefing's OK, which has the focus",
       [](ScriptedInput& s) {
         // Press and release arrive before the same frame, and the OK button records both in that
         // frame, unlike the lever tap further down, whose release comes a frame later.
         s.PadButtonDown(PadButton::A, 4);
         s.PadButtonUp(PadButton::A, 4);
       },
       {"MissionOkBtn down", "MissionOkBtn up"},
       always},
      {"left stick inside the dead zone",
       [](ScriptedInput& s) { s.PadAxis(PadAxis::LeftX, -0.25f, 4); },
       {},
       [] { return !Pedal("Left"); }},
      {"left stick past it",
       [](ScriptedInput& s) { s.PadAxis(PadAxis::LeftX, -0.8f, 4); },
       {"Left down"},
       [] { return Pedal("Left"); }},
      {"further still: no second press",
       [](ScriptedInput& s) { s.PadAxis(PadAxis::LeftX, -1.0f, 4); },
       {},
       [] { return Pedal("Left"); }},
      {"back inside",
       [](ScriptedInput& s) { s.PadAxis(PadAxis::LeftX, -0.1f, 4); },
       {"Left up"},
       [] { return !Pedal("Left"); }},
      {"X: the camera's view from high above",
       [](ScriptedInput& s) { s.PadButtonDown(PadButton::X, 4); },
       {"CamBtn down"},
       always},
      {"X let go: the click",
       [](ScriptedInput& s) { s.PadButtonUp(PadButton::X, 4); },
       {"CamBtn up"},
       [] { return engine::SceneManager::Current()->FindById("shipHighCam")->activeSelf(); }},
      {"X again: back to the view that follows",
       [](ScriptedInput& s) { s.PadButtonDown(PadButton::X, 4); },
       {"CamBtn down"},
       always},
      {"and let go",
       [](ScriptedInput& s) { s.PadButtonUp(PadButton::X, 4); },
       {"CamBtn up"},
       [] { return engine::SceneManager::Current()->FindById("mainCam")->activeSelf(); }},
      {"D-pad right",
       [](ScriptedInput& s) { s.PadButtonDown(PadButton::DPadRight, 4); },
       {"Right down"},
       [] { return Pedal("Right"); }},
      {"the stick pushed right as well: the same pedal, held",
       [](ScriptedInput& s) { s.PadAxis(PadAxis::LeftX, 0.9f, 4); },
       {},
       [] { return Pedal("Right"); }},
      {"the D-pad let go while the stick holds on",
       [](ScriptedInput& s) { s.PadButtonUp(PadButton::DPadRight, 4); },
       {},
       [] { return Pedal("Right"); }},
      {"the stick back",
       [](ScriptedInput& s) { s.PadAxis(PadAxis::LeftX, 0, 4); },
       {"Right up"},
       [] { return !Pedal("Right"); }},
      {"right shoulder: a notch up",
       [](ScriptedInput& s) { s.PadButtonDown(PadButton::RightShoulder, 4); },
       {"LeverUp down", "TruckGas down"},
       [] { return Lever() == 0.45f; }},
      {"let go",
       [](ScriptedInput& s) { s.PadButtonUp(PadButton::RightShoulder, 4); },
       {"LeverUp up", "TruckGas up"},
       [] { return Lever() == 0.45f; }},
      {"left shoulder tapped within one frame: a notch down",
       [](ScriptedInput& s) {
         // Both events precede one frame, yet the tap is not lost: the lever goes from 0.45 to
         // 0.35 and the downs are recorded now, while the ups follow in the next step, which sends
         // no events.
         s.PadButtonDown(PadButton::LeftShoulder, 4);
         s.PadButtonUp(PadButton::LeftShoulder, 4);
       },
       {"LeverDown down", "TruckBrake down"},
       [] { return Lever() == 0.35f; }},
      {"and up the frame after", [](ScriptedInput&) {}, {"LeverDown up", "TruckBrake up"}, always},
      {"Y: to the cannon",
       [](ScriptedInput& s) { s.PadButtonDown(PadButton::Y, 4); },
       {"Cannon down"},
       [&g] { return g.i == 2; }},
      {"Y let go", [](ScriptedInput& s) { s.PadButtonUp(PadButton::Y, 4); }, {"Cannon up"}, always},
      {"right trigger half pulled",
       [](ScriptedInput& s) { s.PadAxis(PadAxis::RightTrigger, 0.4f, 4); },
       {},
       always},
      {"pulled", [](ScriptedInput& s) { s.PadAxis(PadAxis::RightTrigger, 0.9f, 4); }, {"Fire down"}, always},
      {"let go", [](ScriptedInput& s) { s.PadAxis(PadAxis::RightTrigger, 0.1f, 4); }, {"Fire up"}, always},
      {"right stick: the cannon's direction buttons (and the lifter's, which this level does not show)",
       [](ScriptedInput& s) {
         // Two axes give three presses, because the vertical one drives both the cannon's and the
         // lifter's button. The lifter's is recorded even though this level does not show it.
         s.PadAxis(PadAxis::RightX, 0.7f, 4);
         s.PadAxis(PadAxis::RightY, -0.7f, 4);
       },
       {"AimRight down", "AimDown down", "LiftLowerBtn down"},
       always},
      {"and the other way",
       [](ScriptedInput& s) {
         // Jumping from one side to the other in a single frame must release the old direction as
         // well as press the new one. The expected order goes control by control, so AimLeft goes
         // down before AimRight comes up.
         s.PadAxis(PadAxis::RightX, -0.7f, 4);
         s.PadAxis(PadAxis::RightY, 0.7f, 4);
       },
       {"AimLeft down", "AimRight up", "AimUp down", "AimDown up", "LiftRaiseBtn down", "LiftLowerBtn up"},
       always},
      {"centred",
       [](ScriptedInput& s) {
         // A stick need not return to exactly zero: 0.05 is inside the dead zone and lets go just
         // as 0 does.
         s.PadAxis(PadAxis::RightX, 0.05f, 4);
         s.PadAxis(PadAxis::RightY, 0, 4);
       },
       {"AimLeft up", "AimUp up", "LiftRaiseBtn up"},
       always},
      {"Y: back to the ship",
       [](ScriptedInput& s) { s.PadButtonDown(PadButton::Y, 4); },
       {"Cannon down"},
       [&g] { return g.i == 1; }},
      {"Start pauses",
       [](ScriptedInput& s) {
         // Y is still held from the step before, so its release is recorded here together with the
         // press of Start.
         s.PadButtonUp(PadButton::Y, 4);
         s.PadButtonDown(PadButton::Start, 4);
       },
       {"Cannon up", "Pause down"},
       [&g] { return g.pause; }},
      {"the pause dialog slides in", [](ScriptedInput&) {}, {}, always, 60},
      {"B is the back key, recorded as such",
       [](ScriptedInput& s) {
         // The recorded order differs from the order of these events: Back goes down before Pause
         // comes up. This step checks that B reads as Escape; the game is expected to have resumed
         // once B is let go.
         s.PadButtonUp(PadButton::Start, 4);
         s.PadButtonDown(PadButton::B, 4);
       },
       {"Back down", "Pause up"},
       [] { return engine::Input::GetKey(engine::KeyCode::Escape); }},
      {"which resumes from the pause dialog",
       [](ScriptedInput& s) { s.PadButtonUp(PadButton::B, 4); },
       {"Back up"},
       [&g] { return !g.pause; }},
  };
  // All events of a step are sent before its first frame. Recorded() has to run in every step,
  // even where nothing is expected, because it moves the mark on for the next comparison.
  for (const PadStep& step : steps) {
    SCOPED_TRACE(step.what);
    step.events(*engine::Input::scripted());
    world.Step(step.frames);
    EXPECT_EQ(Recorded(), step.drives);
    EXPECT_TRUE(step.then());
  }
}

// Two pads are plugged in, but input comes from pad 1 alone. Pulling out the idle one must change
// nothing, although it was plugged in last.
TEST_F(PadOnLevel1, PullingOutThePadInUsePausesAndLetsGoOfWhatItHeld) {
  ScriptedInput& s = *engine::Input::scripted();
  s.PadAdded(1);
  s.PadAdded(2);
  world.Key(engine::KeyCode::Return);
  s.PadAxis(PadAxis::LeftX, 1.0f, 1);
  world.Step(2);
  ASSERT_TRUE(Pedal("Right"));
  // Throws away what the preparation recorded, so that the comparison below sees the removal's
  // effects and nothing else.
  Recorded();
  s.PadRemoved(2);
  world.Step(2);
  EXPECT_FALSE(game::GameManager::Instance().pause) << "a pad not in use may go";
  s.PadRemoved(1);
  world.Step(1);
  // One frame holds the whole reaction: first the held pedal is let go, then Pause gets a complete
  // press and release.
  EXPECT_EQ(Recorded(), (std::vector<std::string>{"Right up", "Pause down", "Pause up"}));
  // The pedal and the pause state are read one frame after the controls were recorded.
  world.Step(1);
  EXPECT_FALSE(Pedal("Right"));
  EXPECT_TRUE(game::GameManager::Instance().pause);
  // Plugged in again, it works at once: Start resumes.
  s.PadAdded(1);
  // The pad returns under its old number, and its first button press has to count without any
  // other input before it.
  s.PadButtonDown(PadButton::Start, 1);
  world.Step(2);
  EXPECT_FALSE(game::GameManager::Instance().pause);
}

}  // namespace

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "app/ControlCatalog.h"
#include "app/DesktopControls.h"
#include "app/Replay.h"
#include "app/RunState.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/KeyCode.h"
#include "engine/input/ScriptedInput.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/SourceTree.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Slider.h"
#include "game/register.h"
#include "game/state/GameManager.h"

namespace {

constexpr int kFrames = 420;

float Lever() {
  return engine::GameObject::Find("Lever")->GetComponent<engine::Slider>()->value();
}

// Level 1 from its first frame with the desktop controls installed; `play` works it, then the run goes on
// to kFrames. The state hash at the end.
uint64_t RunLevel1(const std::function<void(engine::TestWorld&, app::DesktopControls&)>& play) {
  game::GameManager::Instance().i_CurrentLevel = 1;
  game::GameManager::Instance().i_GameMode = 1;
  engine::TestWorld world{game::Register};
  auto* controls = world.engine().AddSubsystem(std::make_unique<app::DesktopControls>());
  engine::PlayerPrefs::SetInt("FIRSTTIME", 0);  // a returning player: the level starts with its briefing
  const auto error = world.LoadSceneFile(engine::SourceDir() / "content/scenes/Gameplay.scene.json");
  EXPECT_FALSE(error) << *error;
  play(world, *controls);
  world.Step(kFrames - static_cast<int>(engine::Time::frameCount));
  return app::RunState::Hash();
}

// Level 1 played by the replay alone, keys off. The state hash at the end.
uint64_t Replayed(app::Replay& replay) {
  return RunLevel1([&replay](engine::TestWorld&, app::DesktopControls& controls) {
    controls.SetKeysEnabled(false);
    controls.SetScript([&replay](int64_t frame, std::vector<app::ControlAction>& out) {
      replay.TakeDue(frame, [&out](const app::ControlAction& a) { out.push_back(a); });
    });
  });
}

// A recording read back and checked against the controls of the gameplay scene; none, with `error` said,
// when it does not load or names a control the scene lacks.
std::optional<app::Replay> CheckedReplay(const std::filesystem::path& file, std::string& error) {
  auto replay = app::Replay::Load(file, error);
  app::ControlCatalog catalog;
  if (!replay || !catalog.Read({engine::SourceDir() / "content/scenes/Gameplay.scene.json"}, error) ||
      !replay->CheckAgainst(catalog, error))
    return std::nullopt;
  return replay;
}

std::string ReadText(const std::filesystem::path& file) {
  std::ifstream in(file);
  return {(std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()};
}

// The lever dragged with the mouse, up past half ahead and back a little, between key presses of the lever:
// the recording replays to the very same run.
TEST(Record, ALeverDraggedWithTheMouseReplaysToTheSameState) {
  const std::filesystem::path file = std::filesystem::temp_directory_path() / "riverbound-lever-drag.jsonl";
  app::ReplayRecorder recorder;
  float dragged = 0;
  const uint64_t original = RunLevel1([&](engine::TestWorld& world, app::DesktopControls& controls) {
    std::string error;
    ASSERT_TRUE(recorder.Open(file, error)) << error;
    controls.SetRecorder(&recorder);
    world.Step(2);
    world.Key(engine::KeyCode::Return);  // the briefing's OK: nothing covers the lever after it
    world.Step(120);
    const engine::Vector2 at = world.ScreenPointOf("Lever");
    world.PressAt(at.x, at.y);
    for (int i = 1; i <= 6; ++i) world.MoveTo(at.x, at.y + 9.0f * static_cast<float>(i));
    world.MoveTo(at.x, at.y + 31.0f);
    world.ReleaseAt(at.x, at.y + 31.0f);
    dragged = Lever();
    world.Step(30);
    world.Key(engine::KeyCode::W);
    world.Step(20);
    world.PressAt(at.x, at.y - 5.0f);
    world.ReleaseAt(at.x, at.y - 5.0f);
  });
  EXPECT_NE(dragged, 0.35f) << "the drag moved the lever";
  EXPECT_EQ(std::find(app::DesktopControls::kLeverNotches.begin(), app::DesktopControls::kLeverNotches.end(),
                      dragged),
            app::DesktopControls::kLeverNotches.end())
      << "to a place between the notches";

  const std::string text = ReadText(file);
  EXPECT_NE(text.find("\"action\":\"set\",\"control\":\"Lever\""), std::string::npos) << text;
  EXPECT_NE(text.find("\"control\":\"LeverUp\""), std::string::npos) << text;
  std::string error;
  auto replay = CheckedReplay(file, error);
  ASSERT_TRUE(replay) << error;
  EXPECT_EQ(Replayed(*replay), original);

  // The same lines one frame late move the lever after the update they belong before: another run.
  std::string late;
  for (const app::ControlAction& a : replay->actions()) {
    nlohmann::json j = {{"frame", a.frame + (a.value ? 1 : 0)}, {"control", a.control}};
    j["action"] = a.value ? "set" : a.press ? "press" : "release";
    if (a.value) j["value"] = *a.value;
    late += j.dump() + "\n";
  }
  auto lateReplay = app::Replay::Parse(late, "late.jsonl", error);
  ASSERT_TRUE(lateReplay) << error;
  EXPECT_NE(Replayed(*lateReplay), original);
}

// A run played with a pad alone, through a pull on the plug and back: the recording names the controls the
// pad drove (no device in it) and replays, keys and pads off, to the very same run.
TEST(Record, ARunPlayedWithAPadReplaysToTheSameState) {
  using engine::PadAxis;
  using engine::PadButton;
  const std::filesystem::path file = std::filesystem::temp_directory_path() / "riverbound-pad-run.jsonl";
  app::ReplayRecorder recorder;
  bool pausedByThePlug = false;
  const uint64_t original = RunLevel1([&](engine::TestWorld& world, app::DesktopControls& controls) {
    std::string error;
    ASSERT_TRUE(recorder.Open(file, error)) << error;
    controls.SetRecorder(&recorder);
    engine::ScriptedInput& pad = *engine::Input::scripted();
    const auto tap = [&](PadButton b) {
      pad.PadButtonDown(b, 5);
      pad.PadButtonUp(b, 5);
      world.Step(2);
    };
    pad.PadAdded(5);
    world.Step(2);
    tap(PadButton::A);  // the briefing's OK
    world.Step(30);
    tap(PadButton::RightShoulder);
    tap(PadButton::RightShoulder);
    world.Step(40);
    pad.PadAxis(PadAxis::LeftX, -0.9f, 5);
    world.Step(45);
    pad.PadAxis(PadAxis::LeftX, 0.2f, 5);  // inside the dead zone: straight on
    world.Step(20);
    pad.PadButtonDown(PadButton::DPadRight, 5);
    world.Step(25);
    pad.PadButtonUp(PadButton::DPadRight, 5);
    tap(PadButton::Y);  // to the cannon
    pad.PadAxis(PadAxis::RightX, 0.8f, 5);
    world.Step(20);
    pad.PadAxis(PadAxis::RightX, 0, 5);
    pad.PadAxis(PadAxis::RightTrigger, 1, 5);
    world.Step(3);
    pad.PadAxis(PadAxis::RightTrigger, 0, 5);
    tap(PadButton::Y);  // back to the ship
    pad.PadAxis(PadAxis::LeftX, 1, 5);
    world.Step(10);
    pad.PadRemoved(5);  // pauses, and lets go of the stick
    world.Step(30);
    pausedByThePlug = game::GameManager::Instance().pause;
    pad.PadAdded(5);
    tap(PadButton::Start);  // resumes
    tap(PadButton::LeftShoulder);
  });
  EXPECT_TRUE(pausedByThePlug);
  EXPECT_FALSE(game::GameManager::Instance().pause);

  const std::string text = ReadText(file);
  for (const char* control :
       {"MissionOkBtn", "LeverUp", "LeverDown", "Left", "Right", "Cannon", "AimRight", "Fire", "Pause"})
    EXPECT_NE(text.find("\"control\":\"" + std::string(control) + "\""), std::string::npos) << control;
  EXPECT_EQ(text.find("pad"), std::string::npos) << text;
  EXPECT_EQ(text.find("Pad"), std::string::npos) << text;
  std::string error;
  auto replay = CheckedReplay(file, error);
  ASSERT_TRUE(replay) << error;
  EXPECT_EQ(Replayed(*replay), original);
}

TEST(Replay, BadLeverSetsAreRefusedNamingTheirLine) {
  struct Case {
    const char* line;
    const char* fragment;
  };
  const Case cases[] = {
      {R"({"frame": 4, "control": "Lever", "action": "set"})", "needs a \"value\""},
      {R"({"frame": 4, "control": "Lever", "action": "set", "value": "0.5"})", "needs a \"value\""},
      {R"({"frame": 4, "control": "Lever", "action": "set", "value": null})", "needs a \"value\""},
      {R"({"frame": 4, "control": "Lever", "action": "set", "value": 1e300})", "must be a finite number"},
      {R"({"frame": 4, "control": "Lever", "action": "press"})", "'Lever' is only \"set\""},
      {R"({"frame": 4, "control": "Gas", "action": "set", "value": 0.5})", "only the control 'Lever'"},
      {R"({"frame": 4, "control": "Gas", "action": "press", "value": 0.5})", "belongs to a \"set\""},
  };
  for (const Case& c : cases) {
    std::string error;
    const std::string text =
        std::string(R"({"frame": 1, "control": "Gas", "action": "press"})") + "\n" + c.line;
    EXPECT_FALSE(app::Replay::Parse(text, "run.jsonl", error)) << c.line;
    EXPECT_NE(error.find("replay 'run.jsonl': line 2: "), std::string::npos) << c.line << " -> " << error;
    EXPECT_NE(error.find(c.fragment), std::string::npos) << c.line << " -> " << error;
  }

  // Within JSON but outside the lever's range (0 to 1): refused before the run, naming the line.
  engine::TestWorld world{game::Register};
  app::ControlCatalog catalog;
  std::string error;
  ASSERT_TRUE(catalog.Read({engine::SourceDir() / "content/scenes/Gameplay.scene.json"}, error)) << error;
  for (const char* value : {"-0.01", "1.5", "7"}) {
    const auto replay = app::Replay::Parse(R"({"frame": 1, "control": "Lever", "action": "set", "value": 0})"
                                           "\n"
                                           R"({"frame": 2, "control": "Lever", "action": "set", "value": 1})"
                                           "\n"
                                           R"({"frame": 3, "control": "Lever", "action": "set", "value": )" +
                                               std::string(value) + "}\n",
                                           "run.jsonl", error);
    ASSERT_TRUE(replay) << error;
    EXPECT_FALSE(replay->CheckAgainst(catalog, error)) << value;
    EXPECT_NE(error.find("replay 'run.jsonl': line 3: \"value\""), std::string::npos) << error;
    EXPECT_NE(error.find("outside the lever's range"), std::string::npos) << error;
  }
}

}  // namespace

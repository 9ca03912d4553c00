/*
 * Checks recorded and scripted input against the real scenes. One test reads the control names out
 * of the scene files and refuses a replay that presses an unknown one. The other taps through the
 * settings with a recorder attached, reads the file back, and feeds its actions by frame number to
 * a second world. Both runs need the same prefs and the same scene, or the recorded frames would
 * meet a different screen.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/ControlCatalog.h"
#include "app/DesktopControls.h"
#include "app/Replay.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/SourceTree.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Toggle.h"
#include "game/register.h"

namespace {

TEST(Replay, ControlsAreCheckedAgainstEveryScene) {
  engine::TestWorld world{game::Register};
  app::ControlCatalog catalog;
  std::string error;
  ASSERT_TRUE(catalog.Read(app::ControlCatalog::BuildListFiles({}), error)) << error;
  // Controls of the menu, the selection and the gameplay scene, none of which is running.
  for (const char* name : {"BtnPlay",
                           "BtnRate",
                           "BtnPolicy",
                           "BtnSetting",
                           "BtnMoreGames",
                           "PolicyAcceptBtn",
                           "PolicyVisitWebBtn",
                           "ConsentAcceptBtn",
                           "ConsentDeclineBtn",
                           "SettingBackBtn",
                           "MusicToggle",
                           "SoundToggle",
                           "VibrationToggle",
                           "QuitYesBtn",
                           "QuitNoBtn",
                           "LevelBtn1",
                           "LevelBtn15",
                           "LevelNextBtn",
                           "LevelBackBtn",
                           "LevelPlayBtn",
                           "SelectionMenuBtn",
                           "LevelCompleteDialogNextBtn",
                           "Gas",
                           "LeverUp",
                           "Pause",
                           "LiftRaiseBtn",
                           "LiftLowerBtn"})
    EXPECT_TRUE(catalog.Has(name)) << name;
  // LevelBtn16 is one past the last level button, LevelBtn15.
  for (const char* name : {"Horn", "LevelBtn16", "Title", "Quitpanel"})
    EXPECT_FALSE(catalog.Has(name)) << name;

  const auto replay = app::Replay::Parse(
      "{\"frame\": 3, \"control\": \"BtnPlay\", \"action\": \"press\"}\n"
      "{\"frame\": 5, \"control\": \"LevelBtn16\", \"action\": \"press\"}\n",
      "run.jsonl", error);
  ASSERT_TRUE(replay) << error;
  EXPECT_FALSE(replay->CheckAgainst(catalog, error));
  EXPECT_NE(error.find("line 2: no scene has a control 'LevelBtn16'"), std::string::npos) << error;
}

// The mouse on the real main menu, with the recorder on, then the recording played back in a fresh run.
TEST(Record, MousePressesOnNamedControlsAreRecordedAndReplayTheSameWay) {
  const std::filesystem::path file = std::filesystem::temp_directory_path() / "riverbound-mouse-record.jsonl";
  {
    // The block ends the recorder and the first world before the file is read back.
    engine::TestWorld world{game::Register};
    auto* controls = world.engine().AddSubsystem(std::make_unique<app::DesktopControls>());
    app::ReplayRecorder recorder;
    std::string error;
    ASSERT_TRUE(recorder.Open(file, error)) << error;
    // Attached before the first tap, so that none is missed.
    controls->SetRecorder(&recorder);
    engine::PlayerPrefs::SetInt("FIRSTTIMEOPENING", 0);
    engine::PlayerPrefs::SetInt("ConsentSet", 1);
    ASSERT_FALSE(world.LoadSceneFile(engine::SourceDir() / "content/scenes/MainMenu.scene.json"));
    world.StepSeconds(3.5);
    world.Tap("BtnSetting");
    world.StepSeconds(0.5);  // the panel slides down into place
    world.Tap("MusicToggle");
    world.Tap("SettingsPanelBack");  // on the panel, not on a control: nothing to record
    world.Tap("SettingBackBtn");
    EXPECT_EQ(engine::PlayerPrefs::GetInt("Music", -1), 0);
  }
  std::ifstream in(file);
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  for (const char* name : {"BtnSetting", "MusicToggle", "SettingBackBtn"}) {
    // Searching for the control's name with the frame key right behind it ties the test to the
    // order of keys in the file.
    EXPECT_NE(text.find(std::string("\"control\":\"") + name + "\",\"frame\""), std::string::npos) << text;
  }
  EXPECT_EQ(text.find("SettingsPanelBack"), std::string::npos) << text;

  std::string error;
  auto replay = app::Replay::Load(file, error);
  ASSERT_TRUE(replay) << error;
  // Three taps on controls give two actions each, 6 in all; the tap on the panel adds none.
  ASSERT_EQ(replay->actions().size(), 6u) << text;
  engine::TestWorld world{game::Register};
  auto* controls = world.engine().AddSubsystem(std::make_unique<app::DesktopControls>());
  // With the keys off, the script is the one source of input.
  controls->SetKeysEnabled(false);
  // Hands over the actions due on the frame asked for. The replay is captured by reference and
  // declared before this world, so it outlives the script that uses it.
  controls->SetScript([&replay](int64_t frame, std::vector<app::ControlAction>& out) {
    replay->TakeDue(frame, [&out](const app::ControlAction& a) { out.push_back(a); });
  });
  // Without these two prefs the policy panel would lie over the menu and the recorded presses
  // would not reach their buttons.
  engine::PlayerPrefs::SetInt("FIRSTTIMEOPENING", 0);
  engine::PlayerPrefs::SetInt("ConsentSet", 1);
  ASSERT_FALSE(world.LoadSceneFile(engine::SourceDir() / "content/scenes/MainMenu.scene.json"));
  // Five frames past the last recorded one, so that the final action can take effect before the
  // check.
  world.Step(static_cast<int>(replay->lastFrame()) + 5);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("Music", -1), 0) << "the replayed toggle switched the music off";
  std::filesystem::remove(file);
}

}  // namespace

// From launch to a won level 1 and back to the menu with the keyboard alone, and again with a game pad
// alone: no pointer event at all, the screens worked through their focus (Return, the arrows, Escape; or A,
// the D-pad, B) and the level driven by the autopilot's keys, or by the pad buttons and stick that stand for
// them.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/Autopilot.h"
#include "app/DesktopControls.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/InputEvent.h"
#include "engine/input/ScriptedInput.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/scene/SceneManager.h"
#include "engine/services/AdNetwork.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/FocusNavigator.h"
#include "game/register.h"
#include "game/state/GameManager.h"

namespace {

using engine::KeyCode;

constexpr float kDt = 1.0f / 60.0f;

class KeyboardOnly : public ::testing::Test {
 protected:
  void SetUp() override {
    world.engine().AddSubsystem(std::make_unique<app::DesktopControls>());
    navigator = world.engine().GetSubsystem<engine::FocusNavigator>();
  }
  static bool AdvertUp() {
    const engine::AdNetwork* ads = engine::AdNetwork::Current();
    return ads && ads->fullScreenOverlay();
  }
  static std::string SceneName() { return engine::SceneManager::GetActiveScene().name; }
  std::string Focused() const {
    engine::GameObject* f = navigator->focused();
    return f ? f->name() : "none";
  }
  /// Frames until `done` holds, at most `seconds` of them; every frame is checked for pointer events.
  template <typename Fn>
  bool StepUntil(Fn&& done, double seconds) {
    for (int f = 0; f < static_cast<int>(seconds / kDt); ++f) {
      if (done()) return true;
      world.Step(1, kDt);
      pointerEvents += engine::Input::pointerEvents().size();
    }
    return done();
  }
  bool StepUntilFocused(const std::string& name, double seconds = 5) {
    return StepUntil([&] { return Focused() == name; }, seconds);
  }
  bool StepUntilScene(const std::string& name, double seconds = 10) {
    return StepUntil([&] { return SceneName() == name; }, seconds);
  }
  void Key(KeyCode key) {
    world.Key(key);
    world.Step(1, kDt);
  }

  engine::TestWorld world{game::Register};
  engine::FocusNavigator* navigator = nullptr;
  size_t pointerEvents = 0;
};

TEST_F(KeyboardOnly, FromLaunchToAWonLevelOneAndBackToTheMenu) {
  engine::SceneManager::LoadScene(0);
  ASSERT_TRUE(StepUntilScene("MainMenu"));
  ASSERT_TRUE(StepUntilFocused("PolicyAcceptBtn"));
  Key(KeyCode::Return);
  ASSERT_TRUE(StepUntilFocused("ConsentAcceptBtn"));
  Key(KeyCode::Return);
  ASSERT_TRUE(StepUntilFocused("BtnPlay"));
  world.StepSeconds(1, kDt);  // Play is refused until the menu has settled
  Key(KeyCode::Return);
  ASSERT_TRUE(StepUntilScene("LevelSelection"));
  ASSERT_TRUE(StepUntilFocused("LevelBtn1"));
  Key(KeyCode::Return);
  Key(KeyCode::DownArrow);
  ASSERT_EQ(Focused(), "LevelPlayBtn");
  Key(KeyCode::Return);
  ASSERT_TRUE(StepUntilScene("Gameplay", 15));
  // The first play's tutorial, by the keys: the advert the selection asked for, SKIP, the ready panel.
  ASSERT_TRUE(StepUntil([&] { return AdvertUp() || Focused() == "SkipButton"; }, 10));
  if (AdvertUp()) Key(KeyCode::Escape);
  ASSERT_TRUE(StepUntilFocused("SkipButton", 10));
  Key(KeyCode::Return);
  ASSERT_TRUE(StepUntilFocused("StartGame"));
  Key(KeyCode::Return);
  ASSERT_TRUE(StepUntilFocused("MissionOkBtn"));

  app::Autopilot autopilot(1, *engine::Input::scripted());
  auto outcome = app::Autopilot::Outcome::Running;
  ASSERT_TRUE(StepUntil(
      [&] {
        outcome = autopilot.AfterFrame();
        return outcome != app::Autopilot::Outcome::Running;
      },
      200))
      << "no result";
  ASSERT_EQ(outcome, app::Autopilot::Outcome::Won) << autopilot.Report();
  // The advert that follows the win is closed with the back key, which then goes no further.
  ASSERT_TRUE(StepUntil([] { return AdvertUp(); }, 5));
  Key(KeyCode::Escape);
  EXPECT_FALSE(AdvertUp());
  ASSERT_TRUE(StepUntilFocused("LevelCompleteDialogNextBtn"));
  EXPECT_EQ(SceneName(), "Gameplay");
  Key(KeyCode::Return);
  ASSERT_TRUE(StepUntilScene("LevelSelection"));
  EXPECT_EQ(game::GameManager::Instance().i_CurrentLevel, 2);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("LEVEL_2_LOCKED", 1), 0) << "level 2 is open";
  // The second visit of a selection asks for a rating: later.
  ASSERT_TRUE(StepUntilFocused("RateNowBtn"));
  Key(KeyCode::RightArrow);
  ASSERT_EQ(Focused(), "RateLaterBtn");
  Key(KeyCode::Return);
  ASSERT_TRUE(StepUntilFocused("LevelBtn1"));
  Key(KeyCode::Escape);
  ASSERT_TRUE(StepUntilScene("MainMenu"));
  EXPECT_TRUE(StepUntilFocused("BtnPlay"));
  EXPECT_EQ(pointerEvents, 0u);
}

// The same journey with a pad alone. The autopilot plays level 1 as at the keyboard; each of its keys is
// handed on as what stands for it on the pad: W and S the shoulder buttons, A and D the left stick, Return
// A and Escape B.
class PadOnly : public KeyboardOnly {
 protected:
  static constexpr int kPad = 3;
  void Pad(engine::PadButton button) {
    engine::Input::scripted()->PadButtonDown(button, kPad);
    engine::Input::scripted()->PadButtonUp(button, kPad);
    world.Step(1, kDt);
  }
  /// Hands the keys the autopilot chose for the next frame on to the pad.
  void KeysToPad() {
    events.clear();
    autopilotKeys.Poll(static_cast<int64_t>(engine::Time::frameCount) + 1, events);
    engine::ScriptedInput& pad = *engine::Input::scripted();
    for (const engine::InputEvent& e : events) {
      const bool down = e.kind == engine::InputEvent::Kind::KeyDown;
      ASSERT_TRUE(down || e.kind == engine::InputEvent::Kind::KeyUp);
      const auto button = [&](engine::PadButton b) {
        if (down)
          pad.PadButtonDown(b, kPad);
        else
          pad.PadButtonUp(b, kPad);
      };
      switch (e.key) {
        case KeyCode::W:
          button(engine::PadButton::RightShoulder);
          break;
        case KeyCode::S:
          button(engine::PadButton::LeftShoulder);
          break;
        case KeyCode::Return:
          button(engine::PadButton::A);
          break;
        case KeyCode::Escape:
          button(engine::PadButton::B);
          break;
        case KeyCode::A:
          left = down;
          break;
        case KeyCode::D:
          right = down;
          break;
        default:
          FAIL() << "a key level 1 does not need: " << static_cast<int>(e.key);
      }
    }
    const float stick = (right ? 1.0f : 0.0f) - (left ? 1.0f : 0.0f);
    if (stick != lastStick) pad.PadAxis(engine::PadAxis::LeftX, stick, kPad);
    lastStick = stick;
  }

  engine::ScriptedInput autopilotKeys;
  std::vector<engine::InputEvent> events;
  bool left = false, right = false;
  float lastStick = 0;
};

TEST_F(PadOnly, FromLaunchToAWonLevelOneAndBackToTheMenu) {
  using engine::PadButton;
  engine::Input::scripted()->PadAdded(kPad);
  engine::SceneManager::LoadScene(0);
  ASSERT_TRUE(StepUntilScene("MainMenu"));
  ASSERT_TRUE(StepUntilFocused("PolicyAcceptBtn"));
  Pad(PadButton::A);
  ASSERT_TRUE(StepUntilFocused("ConsentAcceptBtn"));
  Pad(PadButton::A);
  ASSERT_TRUE(StepUntilFocused("BtnPlay"));
  world.StepSeconds(1, kDt);  // Play is refused until the menu has settled
  Pad(PadButton::A);
  ASSERT_TRUE(StepUntilScene("LevelSelection"));
  ASSERT_TRUE(StepUntilFocused("LevelBtn1"));
  Pad(PadButton::A);
  Pad(PadButton::DPadDown);
  ASSERT_EQ(Focused(), "LevelPlayBtn");
  Pad(PadButton::A);
  ASSERT_TRUE(StepUntilScene("Gameplay", 15));
  ASSERT_TRUE(StepUntil([&] { return AdvertUp() || Focused() == "SkipButton"; }, 10));
  if (AdvertUp()) Pad(PadButton::B);
  ASSERT_TRUE(StepUntilFocused("SkipButton", 10));
  Pad(PadButton::A);
  ASSERT_TRUE(StepUntilFocused("StartGame"));
  Pad(PadButton::A);
  ASSERT_TRUE(StepUntilFocused("MissionOkBtn"));

  app::Autopilot autopilot(1, autopilotKeys);
  auto outcome = app::Autopilot::Outcome::Running;
  ASSERT_TRUE(StepUntil(
      [&] {
        outcome = autopilot.AfterFrame();
        KeysToPad();
        return outcome != app::Autopilot::Outcome::Running;
      },
      200))
      << "no result";
  ASSERT_EQ(outcome, app::Autopilot::Outcome::Won) << autopilot.Report();
  ASSERT_TRUE(StepUntil([] { return AdvertUp(); }, 5));
  Pad(PadButton::B);
  EXPECT_FALSE(AdvertUp());
  ASSERT_TRUE(StepUntilFocused("LevelCompleteDialogNextBtn"));
  Pad(PadButton::A);
  ASSERT_TRUE(StepUntilScene("LevelSelection"));
  EXPECT_EQ(engine::PlayerPrefs::GetInt("LEVEL_2_LOCKED", 1), 0) << "level 2 is open";
  ASSERT_TRUE(StepUntilFocused("RateNowBtn"));
  Pad(PadButton::DPadRight);
  ASSERT_EQ(Focused(), "RateLaterBtn");
  Pad(PadButton::A);
  ASSERT_TRUE(StepUntilFocused("LevelBtn1"));
  Pad(PadButton::B);
  ASSERT_TRUE(StepUntilScene("MainMenu"));
  EXPECT_TRUE(StepUntilFocused("BtnPlay"));
  EXPECT_EQ(pointerEvents, 0u);
  EXPECT_EQ(engine::Input::padInUse(), kPad);
}

}  // namespace

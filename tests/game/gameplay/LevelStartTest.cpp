/*
 * Starts the gameplay scene at chosen levels and checks what the start sets up: the craft's pose,
 * the respawn marker, the countdown, the visible level and the first analytics event. A table of
 * levels feeds one parameterized test, and the single tests then cover free mode, the countdown
 * display, the briefing, the respawn and the switch to the next level. Start() already steps one
 * frame, so a countdown read straight after it is one kDt short.
 */
#include "GameplayFixture.h"

#include "engine/ui/SpriteTextMesh.h"
#include "game/gameplay/TimeHandler.h"

namespace game::test {
namespace {

// One row per level. When placed is false, pose and turn are not read and the craft must still
// stand where the scene put it; timer is the full countdown before the first frame.
struct StartCase {
  int level;
  bool placed;
  Vector3 pose;
  float turn;  // eulerAngles().y read back in [0, 360)
  float timer;
};

class LevelStart : public Gameplay, public ::testing::WithParamInterface<StartCase> {};

TEST_P(LevelStart, PlacesTheCraftSetsTheCountdownAndShowsTheLevel) {
  const StartCase c = GetParam();
  Start(c.level);
  GameObject* ship = ById("ship");
  if (c.placed) {
    EXPECT_EQ(ship->transform().localPosition(), c.pose);
    EXPECT_NEAR(ship->transform().localEulerAngles().y, c.turn, 1e-3);
    EXPECT_NEAR(ship->transform().localEulerAngles().x, 0, 1e-3);
    EXPECT_EQ(ById("respawn")->transform().position(), c.pose);
  } else {
    EXPECT_EQ(ship->transform().localPosition(), Vector3(0, 1, 0)) << "left where the scene put it";
    EXPECT_EQ(ById("respawn")->transform().position(), Vector3::zero());
  }
  // The first frame has already taken its step off the countdown.
  EXPECT_NEAR(state().timer, c.timer - kDt, 1e-4);
  EXPECT_EQ(ById("level1")->activeSelf(), c.level == 1);
  EXPECT_EQ(ById("level2")->activeSelf(), c.level == 2);
  EXPECT_FALSE(ById("camLevel1")->activeSelf());
  EXPECT_EQ(engine::Time::fixedDeltaTime, 0.03f);
  EXPECT_EQ(state().go_KivoCamera.get(), ById("kivoCam"));
  const auto events = Events();
  // Stops the test here if nothing was written, because front() on an empty vector is undefined.
  ASSERT_FALSE(events.empty());
  EXPECT_EQ(events.front(), std::make_tuple(std::string("GamePlay"), std::string("GamePlayStartWithLevel"),
                                            "Level = " + std::to_string(c.level)));
}

INSTANTIATE_TEST_SUITE_P(
    Levels, LevelStart,
    ::testing::Values(StartCase{1, true, {337.25f, 32.53f, 59.2f}, 262.8f, 130},
                      StartCase{2, true, {181.65f, 32.53f, 59.9f}, 270, 200},
                      StartCase{9, true, {340, 32.5f, 60}, 263, 90},  // a little lower than the others
                      StartCase{12, true, {276.78f, 32.53f, 256.1f}, 270, 240},
                      StartCase{13, false, {}, 0, 110}, StartCase{15, false, {}, 0, 185}));

TEST_F(Gameplay, FreeModeShowsNoLevelAndKeepsTheCountdownRunning) {
  Start(1, 2);
  EXPECT_FALSE(ById("level1")->activeSelf());
  // Game mode 2 starts from 30 s whatever the level, where level 1 in mode 1 has 130 s.
  EXPECT_NEAR(state().timer, 30 - kDt, 1e-4);
  EXPECT_TRUE(state().b_IsTimeEnable);
  controller().checking();
  EXPECT_FALSE(ById("timerBg")->activeSelf());
}

TEST_F(Gameplay, CountdownTextPulseAndBonus) {
  Start(1);
  auto* text = ById("timerText")->GetComponent<engine::SpriteTextMesh>();
  // After the first frame 129.98 s are left, and the text drops the fraction: 129 s is 2 min 9 s.
  EXPECT_EQ(text->text, "02:09");
  // Two frames take 0.04 s off, leaving 14.97 s: just under 15, where the warning starts, and
  // shown as 14.
  state().timer = 15.01f;
  world.Step(2, kDt);
  EXPECT_EQ(text->text, "00:14");
  EXPECT_TRUE(state().blink);
  EXPECT_TRUE(TimeHandler::instance->check);
  EXPECT_EQ(text->color, engine::Color::red());
  world.StepSeconds(0.5, kDt);
  EXPECT_LT(ScaleOf("clock"), 3) << "the clock pulses towards 2.8";
  // About 14.47 s are left here, so the bonus gives about 24.47 s and the next frame ends the
  // warning.
  controller().timeing();  // +10 s lifts the time back over 15
  world.Step(1, kDt);
  EXPECT_FALSE(state().blink);
  EXPECT_FALSE(TimeHandler::instance->check);
  EXPECT_EQ(ScaleOf("clock"), 3);
  EXPECT_EQ(text->color, engine::Color::white());
}

TEST_F(Gameplay, BriefingOkRestartsTheCountdownAndShowsTheLevelIcon) {
  Start(2);
  world.StepSeconds(3, kDt);
  controller().okbtn();
  // Compared exactly, since no frame runs after okbtn(); the three seconds before it make sure the
  // countdown had moved away from 200.
  EXPECT_EQ(state().timer, 200);
  EXPECT_FALSE(ById("panel")->activeSelf());
  EXPECT_TRUE(ById("icon2")->activeSelf());
}

TEST_F(Gameplay, ResetCarAndRespawnMarker) {
  Start(1);
  GameObject* ring = world.Create("Ring");
  ring->transform().SetPosition(Vector3(5, 6, 7));
  // GetTransform() has to come first: it takes over the ring's position, which resetcar() then
  // gives to the craft.
  controller().GetTransform(ring);
  controller().resetcar();
  EXPECT_EQ(ById("ship")->transform().position(), Vector3(5, 6, 7));
}

TEST_F(Gameplay, NewLevelInstructionsSwitchTheLevelInPlace) {
  Start(1);
  controller().ShowNewLevelInstructions();
  EXPECT_FALSE(ById("level1")->activeSelf());
  EXPECT_TRUE(ById("level2")->activeSelf());
  EXPECT_EQ(state().i_CurrentLevel, 2);
}

}  // namespace
}  // namespace game::test

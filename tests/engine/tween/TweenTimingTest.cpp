/*
 * Pins down how tween time is counted: when a request first moves its object, how frame times,
 * delays and loops add up, and what time scale and duration changes do to that. The tests make
 * objects through the fixture, request a tween, drive the world with Step(frames, dt) and compare
 * the result with values worked out by hand. Completions are read from a journal as
 * "object.method@frame", so an entry proves the frame as well as the call. Step without a dt
 * advances 1/60 s a frame, which the plain frame counts here depend on.
 */
#include "TweenFixture.h"

namespace engine::test {
namespace {

TEST_F(TweenTest, ARequestMadeDuringAFrameTakesItsFirstStepInTheNext) {
  GameObject* mover = Make("mover");
  mover->GetComponent<TweenReceiver>()->onUpdate = [](TweenReceiver& self) {
    // The frame check makes this one request; without it the hook would ask for a new tween on
    // later updates too.
    if (Time::frameCount == 1) Tween::MoveTo(&self.gameObject(), TweenArgs().x(1).time(1).ease(Ease::Linear));
  };
  world.Step(1);
  EXPECT_EQ(mover->transform().position().x, 0);
  // The tween is already counted in frame 1 although it has not moved, which tells a waiting
  // request from a lost one.
  EXPECT_EQ(Tween::Count(mover), 1);
  world.Step(1);
  EXPECT_NEAR(mover->transform().position().x, 1.0f / 60, 1e-6f);
}

struct AccumulationCase {
  float dt;
  float duration;
  int frames;  // the frame on which the tween completes
};

class AccumulatedFrames : public TweenTest, public ::testing::WithParamInterface<AccumulationCase> {};

TEST_P(AccumulatedFrames, CompleteOnTheFrameTheirTimesAddUpToTheDuration) {
  // Stops one frame short, checks that nothing has completed, then runs the deciding frame. For
  // the case of one frame the first Step gets a count of 0, so the checks before completion see
  // the untouched object.
  const AccumulationCase c = GetParam();
  GameObject* mover = Make("mover");
  Tween::MoveTo(mover, TweenArgs().x(4).time(c.duration).ease(Ease::Linear).onComplete("Done"));
  world.Step(c.frames - 1, c.dt);
  EXPECT_TRUE(Take().empty()) << "completed early";
  EXPECT_LT(mover->transform().position().x, 4);
  world.Step(1, c.dt);
  EXPECT_EQ(Take(), (Journal{"mover.Done@" + std::to_string(c.frames)}));
  // Compared exactly because the last frame may overshoot: with 0.1 s frames and a duration of
  // 0.25 s the third frame reaches 0.3 s, which unclamped would put x at 4.8.
  EXPECT_EQ(mover->transform().position().x, 4) << "the exact end value";
  EXPECT_EQ(Tween::Count(mover), 0);
}

// The first three cases divide evenly, so rounding in the summed floats must not push completion a
// frame early or late. 0.1 s into 0.25 s needs a third frame, and a duration of 0 still takes one.
INSTANTIATE_TEST_SUITE_P(FrameTimes, AccumulatedFrames,
                         ::testing::Values(AccumulationCase{1.0f / 60, 1.0f, 60},
                                           AccumulationCase{0.03f, 3.0f, 100},
                                           AccumulationCase{0.02f, 0.5f, 25},
                                           AccumulationCase{0.1f, 0.25f, 3},
                                           AccumulationCase{1.0f / 30, 0.0f, 1}));

TEST_F(TweenTest, LoopRestartsFromTheStartWithTheLeftOverTimeAndCompletesEveryCycle) {
  GameObject* mover = Make("mover");
  Tween::MoveTo(mover, TweenArgs().x(1).time(1).ease(Ease::Linear).loop(LoopType::Loop).onComplete("Done"));
  // Frame 4 reaches 1.2 s, so the first cycle completes and the second is already at 0.2; frame 7
  // reaches 2.1 s and leaves 0.1. Dropping the remainder would give 0 on frame 4.
  const float expected[] = {0.3f, 0.6f, 0.9f, 0.2f, 0.5f, 0.8f, 0.1f};
  for (float x : expected) {
    world.Step(1, 0.3f);
    EXPECT_NEAR(mover->transform().position().x, x, 1e-4f) << "frame " << Time::frameCount;
  }
  EXPECT_EQ(Take(), (Journal{"mover.Done@4", "mover.Done@7"}));
}

TEST_F(TweenTest, PingPongTurnsRoundCarryingLeftOverTimeAndWaitsTheDelayBeforeEveryHalf) {
  GameObject* mover = Make("mover");
  Tween::MoveTo(
      mover,
      TweenArgs().x(1).time(1).delay(0.5f).ease(Ease::Linear).loop(LoopType::PingPong).onComplete("Done"));
  // Frame 1 waits; frame 2 ends the delay with 0.1 s to spare; the far end is reached on frame 5, then the
  // delay is waited again before the way back.
  const float expected[] = {0, 0.1f, 0.4f, 0.7f, 1, 1, 0.9f, 0.6f, 0.3f, 0, 0, 0.1f};
  // Frame 5 lands exactly on 1 with nothing left over. Frame 6 uses 0.3 s of the second delay,
  // frame 7 the last 0.2 s and moves back by 0.1. Frame 10 is home again, and frame 12 repeats
  // frame 2.
  for (float x : expected) {
    world.Step(1, 0.3f);
    EXPECT_NEAR(mover->transform().position().x, x, 1e-4f) << "frame " << Time::frameCount;
  }
  EXPECT_EQ(Take(), (Journal{"mover.Done@5", "mover.Done@10"}));
}

TEST_F(TweenTest, TheDelayRunsDownFirstAndTheRestOfTheStepMovesTheObject) {
  GameObject* mover = Make("mover");
  Tween::MoveTo(mover, TweenArgs().x(1).time(1).delay(0.25f).ease(Ease::Linear));
  world.Step(1, 0.2f);
  EXPECT_EQ(mover->transform().position().x, 0);
  // The first step used 0.2 s of the 0.25 s delay. This one spends 0.05 s on the rest of it, and
  // the remaining 0.15 s moves the object.
  world.Step(1, 0.2f);
  EXPECT_NEAR(mover->transform().position().x, 0.15f, 1e-5f);
}

TEST_F(TweenTest, TimeScaleZeroHoldsDelaysAndProgressButNotTweensOnRealTime) {
  GameObject* scaled = Make("scaled");
  GameObject* unscaled = Make("unscaled");
  Tween::MoveTo(scaled, TweenArgs().x(1).time(1).delay(0.5f).ease(Ease::Linear).onComplete("Done"));
  Tween::MoveTo(unscaled, TweenArgs().x(1).time(1).ease(Ease::Linear).ignoreTimeScale().onComplete("Done"));
  Time::timeScale = 0;
  world.Step(60);
  EXPECT_EQ(scaled->transform().position().x, 0);
  EXPECT_EQ(unscaled->transform().position().x, 1);
  EXPECT_EQ(Take(), (Journal{"unscaled.Done@60"}));
  Time::timeScale = 1;
  // Thirty frames are 0.5 s, just the length of the delay, so x is still about 0; the next thirty
  // give 0.5 s of movement. Had the delay run during the pause, x would be 0.5 here already.
  world.Step(30);
  EXPECT_NEAR(scaled->transform().position().x, 0, 1e-5f)
      << "the delay had not run down while time stood still";
  world.Step(30);
  EXPECT_NEAR(scaled->transform().position().x, 0.5f, 1e-4f);
}

TEST_F(TweenTest, ADialogSlideOfNoDurationStopsGameTimeOnTheFrameAfterTheRequest) {
  GameObject* controller = Make("controller");
  GameObject* canvas = world.Create("canvas");
  // The parent stands at x = 100 so that local and world coordinates differ: a move to x = 0 that
  // ignored "islocal" would end at local x = -100.
  canvas->transform().SetPosition({100, 0, 0});
  GameObject* dialog = world.Create("PauseDialog", canvas);
  dialog->transform().SetLocalPosition({15, 2, 0});
  int64_t pressFrame = -1;
  controller->GetComponent<TweenReceiver>()->onUpdate = [&](TweenReceiver& self) {
    if (Time::frameCount != 3) return;
    pressFrame = Time::frameCount;
    // Only x is given, so the local y of 2 has to survive the move. "oncompletetarget" sends the
    // completion to the controller instead of the dialog that is moving.
    Tween::MoveTo(dialog, TweenArgs::FromTable({{"x", 0.0f},
                                                {"islocal", true},
                                                {"easetype", "easeInOutQuad"},
                                                {"time", 0.0f},
                                                {"oncomplete", "EnableTimeScale"},
                                                {"oncompletetarget", &self.gameObject()}}));
  };
  // Frame 3 makes the request and must leave both the dialog and the time scale alone; the slide
  // and the callback that stops time belong to frame 4.
  world.Step(3);
  EXPECT_EQ(pressFrame, 3);
  EXPECT_EQ(Time::timeScale, 1);
  EXPECT_EQ(dialog->transform().localPosition().x, 15);
  world.Step(1);
  EXPECT_EQ(dialog->transform().localPosition(), Vector3(0, 2, 0));
  EXPECT_EQ(Time::timeScale, 0);
  EXPECT_EQ(Take(), (Journal{"controller.EnableTimeScale@4"}));
}

TEST_F(TweenTest, ATweenOfNoDurationCompletesAtItsFirstUpdateEvenWhileTimeStandsStill) {
  GameObject* mover = Make("mover");
  Time::timeScale = 0;
  Tween::ScaleTo(mover, TweenArgs().scale({2, 2, 2}).time(0).onComplete("Done"));
  world.Step(1);
  EXPECT_EQ(mover->transform().localScale(), Vector3(2, 2, 2));
  EXPECT_EQ(Take(), (Journal{"mover.Done@1"}));
}

TEST_F(TweenTest, ARunningTweensDurationChangesWithoutMovingTheObject) {
  GameObject* mover = Make("mover");
  TweenHandle h = Tween::MoveTo(mover, TweenArgs().x(10).time(2).ease(Ease::Linear).onComplete("Done"));
  EXPECT_FALSE(h.started());
  world.Step(60);
  EXPECT_NEAR(mover->transform().position().x, 5, 1e-3f);
  EXPECT_EQ(h.duration(), 2);
  // Progress is kept as a fraction: half of 2 s becomes half of 4 s. The next frame adds 1/240 of
  // the 10 units, and the remaining 2 s take 120 frames, so completion falls on frame 60 + 120 =
  // 180.
  h.SetDuration(4);
  EXPECT_EQ(h.duration(), 4);
  world.Step(1);
  EXPECT_NEAR(mover->transform().position().x, 5 + 10.0f / 240, 1e-3f) << "half-way stays half-way";
  world.Step(118);
  EXPECT_TRUE(Take().empty());
  world.Step(1);
  EXPECT_EQ(Take(), (Journal{"mover.Done@180"}));
  EXPECT_FALSE(h.valid());
}

TEST_F(TweenTest, ADurationSetBeforeTheStartReplacesTheOneFromSpeed) {
  GameObject* spinner = Make("spinner");
  TweenHandle h =
      Tween::RotateTo(spinner, TweenArgs().x(300).speed(1).ease(Ease::Linear).loop(LoopType::Loop));
  // Set before the first step, while the tween has not started. Working out a duration from speed
  // at the start must not overwrite it, so it is read again after that step.
  h.SetDuration(0.5f);
  world.Step(1);
  EXPECT_TRUE(h.started());
  EXPECT_EQ(h.duration(), 0.5);
  EXPECT_EQ(Tween::Running(spinner, TweenKind::Rotate), h);
}

}  // namespace
}  // namespace engine::test

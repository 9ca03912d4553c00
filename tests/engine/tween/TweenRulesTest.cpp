/*
 * Checks the rules a running tween follows: which coordinates it changes and in which space, how
 * speed becomes a duration, which way a rotation turns, and what repeating, replacing, pausing,
 * freezing and stopping do. Tests advance the world by frames of 1/60 s unless they give another
 * step, and compare with values worked out by hand. With linear easing, progress is elapsed time
 * over duration; the last test works out the default curve instead. A request takes effect when
 * its delay ends: only then is the start read and an older tween of the same kind replaced.
 */
#include "TweenFixture.h"

namespace engine::test {
namespace {

TEST_F(TweenTest, OnlyTheNamedCoordinatesChangeInTheChosenSpace) {
  GameObject* parent = world.Create("parent");
  parent->transform().SetPosition({10, 0, 0});
  GameObject* local = Make("local", parent);
  GameObject* inWorld = Make("world", parent);
  local->transform().SetLocalPosition({1, 2, 3});
  inWorld->transform().SetLocalPosition({1, 2, 3});
  Tween::MoveTo(local, TweenArgs().y(5).time(0.5f).local());
  // Without local() the target is in world space: x goes from 11 to 0, which is -10 relative to
  // the parent.
  Tween::MoveTo(inWorld, TweenArgs().x(0).time(0.5f));
  Tween::ScaleTo(inWorld, TweenArgs().z(4).time(0.5f));
  world.Step(30);
  EXPECT_EQ(local->transform().localPosition(), Vector3(1, 5, 3));
  EXPECT_EQ(inWorld->transform().position(), Vector3(0, 2, 3));
  EXPECT_EQ(inWorld->transform().localScale(), Vector3(1, 1, 4))
      << "tweens of different kinds run side by side";
}

TEST_F(TweenTest, SpeedFixesTheDurationFromTheDistanceWhenTheDelayEnds) {
  GameObject* mover = Make("mover");
  TweenHandle h =
      Tween::MoveTo(mover, TweenArgs().x(10).speed(5).delay(1).ease(Ease::Linear).onComplete("Done"));
  world.Step(30);
  mover->transform().SetPosition({6, 1, 0});  // moved while the tween waits: its start is read when it starts
  world.Step(30);
  ASSERT_TRUE(h.started());
  // From x = 6 the distance is 4, and at speed 5 that takes 0.8 s; the position at the time of the
  // request would have given 2 s.
  EXPECT_NEAR(h.duration(), 0.8, 1e-6);
  world.Step(24);
  EXPECT_NEAR(mover->transform().position().x, 8, 1e-3f);
  mover->transform().SetPosition({0, 1, 0});  // a later change of distance leaves the duration alone
  // 24 and 23 frames make 47, one short of the 48 in 0.8 s, so the completion comes at frame 60 +
  // 48 = 108.
  world.Step(23);
  EXPECT_TRUE(Take().empty());
  world.Step(1);
  EXPECT_EQ(Take(), (Journal{"mover.Done@108"}));
  EXPECT_EQ(mover->transform().position(), Vector3(10, 1, 0));
}

TEST_F(TweenTest, NegativeTimesAndDelaysCountAsZero) {
  GameObject* mover = Make("mover");
  Tween::MoveTo(mover, TweenArgs().x(3).time(-2).delay(-1).onComplete("Done"));
  // Taken as zero, delay and time let the tween start, finish and complete in one frame.
  world.Step(1);
  EXPECT_EQ(mover->transform().position().x, 3);
  EXPECT_EQ(Take(), (Journal{"mover.Done@1"}));
}

struct TurnCase {
  float start;
  float target;
  float turn;   // degrees actually turned, after the adjustment against the start
  float speed;  // chosen so that the turn takes `duration`
  double duration;
};

class RotationTargets : public TweenTest, public ::testing::WithParamInterface<TurnCase> {};

TEST_P(RotationTargets, TakeTheShortWayUnlessTheTargetIsSeveralTurnsAway) {
  const TurnCase c = GetParam();
  GameObject* barrel = Make("barrel");
  barrel->transform().SetLocalEulerAngles({20, c.start, 0});
  TweenHandle h = Tween::RotateTo(
      barrel, TweenArgs().y(c.target).speed(c.speed).ease(Ease::Linear).local().onComplete("Done"));
  const float dt = static_cast<float>(c.duration / 40);
  world.Step(10, dt);
  EXPECT_NEAR(h.duration(), c.duration, 1e-4);
  // The end cannot tell two full turns from none, as 720 degrees looks like 0; a quarter of the
  // way is 180, which can.
  EXPECT_EQ(barrel->transform().localRotation(), Quaternion::Euler(20, c.start + c.turn / 4, 0))
      << "a quarter of the way";
  world.Step(30, dt);
  EXPECT_EQ(Take(), (Journal{"barrel.Done@40"}));
  EXPECT_EQ(barrel->transform().localRotation(), Quaternion::Euler(20, c.start + c.turn, 0));
}

// A difference beyond 180 degrees is brought back by one full turn, once: 350 to 0 is -350 and
// becomes 10, 0 to 1080 becomes 720 and not 0, and 90 to -80 stays at -170.
INSTANTIATE_TEST_SUITE_P(Turns, RotationTargets,
                         ::testing::Values(TurnCase{350, 0, 10, 10, 1}, TurnCase{0, 1080, 720, 360, 2},
                                           TurnCase{10, 350, -20, 20, 1}, TurnCase{90, -80, -170, 85, 2},
                                           TurnCase{0, -1080, -720, 720, 1}, TurnCase{180, -170, 10, 10, 1}));

TEST_F(TweenTest, RotationsKeepTheAnglesNotNamedAsTheyWereAtTheStart) {
  const Vector3 start(10, 40, 70);
  for (int axis = 0; axis < 4; ++axis) {
    GameObject* prop = Make("prop");
    prop->transform().SetLocalEulerAngles(start);
    Vector3 end = start;
    TweenArgs args = TweenArgs().time(1).ease(Ease::Linear).local();
    if (axis < 3) {
      end[axis] += 30;
      args.Set(std::string(1, "xyz"[axis]), end[axis]);
    } else {
      end = Vector3(40, 10, 100);  // all three at once
      args.rotation(end);
    }
    Tween::RotateTo(prop, args);
    world.Step(30);
    // The angles are blended one by one: for the last case halfway is (25, 25, 85).
    EXPECT_EQ(prop->transform().localRotation(), Quaternion::Euler((start + end) * 0.5f)) << "axis " << axis;
    world.Step(30);
    EXPECT_EQ(prop->transform().localRotation(), Quaternion::Euler(end)) << "axis " << axis;
  }
}

TEST_F(TweenTest, WorldRotationsStartFromTheWorldAngles) {
  GameObject* parent = world.Create("parent");
  parent->transform().SetRotation(Quaternion::Euler(0, 90, 0));
  GameObject* wheel = Make("wheel", parent);
  Tween::RotateTo(wheel, TweenArgs().y(180).time(1).ease(Ease::Linear));
  world.Step(30);
  // The wheel starts at its parent's 90 degrees, so halfway to 180 is 135; a start from its local
  // angle of 0 would give 90.
  EXPECT_EQ(wheel->transform().rotation(), Quaternion::Euler(0, 135, 0));
  EXPECT_EQ(wheel->transform().localRotation(), Quaternion::Euler(0, 45, 0));
}

TEST_F(TweenTest, ARequestRepeatedEveryFrameGivesOneTweenAndOneCompletionPerCycle) {
  GameObject* truck = Make("truck");
  GameObject* twin = Make("twin");
  truck->GetComponent<TweenReceiver>()->onUpdate = [](TweenReceiver& self) {
    Tween::MoveTo(
        &self.gameObject(),
        TweenArgs().z(2).time(1).ease(Ease::Linear).local().loop(LoopType::Loop).onComplete("Done"));
  };
  // The twin gets the same tween once, on the truck's first frame, so it starts in the same frame.
  twin->GetComponent<TweenReceiver>()->onUpdate = [](TweenReceiver& self) {
    if (Time::frameCount == 1)
      Tween::MoveTo(
          &self.gameObject(),
          TweenArgs().z(2).time(1).ease(Ease::Linear).local().loop(LoopType::Loop).onComplete("Done"));
  };
  for (int f = 0; f < 150; ++f) {
    world.Step(1);
    ASSERT_LE(Tween::Count(truck), 2) << "the running tween and the request of this frame, no more";
  }
  // The twin asked once, so equal positions show that the repeats neither restart nor delay the
  // running tween.
  EXPECT_EQ(truck->transform().localPosition(), twin->transform().localPosition());
  // Asked for in frame 1, the tween first moves in frame 2 and ends its cycles at 61 and 121,
  // which leaves 29 steps by frame 150.
  EXPECT_NEAR(truck->transform().localPosition().z, 2 * 29.0f / 60, 1e-3f);
  EXPECT_EQ(Take(), (Journal{"truck.Done@61", "twin.Done@61", "truck.Done@121", "twin.Done@121"}));
}

TEST_F(TweenTest, ASecondRequestOfTheSameKindTakesOverFromWhereTheFirstLeftTheObject) {
  GameObject* mover = Make("mover");
  Tween::MoveTo(mover, TweenArgs().x(10).time(1).ease(Ease::Linear).onComplete("Done"));
  world.Step(30);
  EXPECT_NEAR(mover->transform().position().x, 5, 1e-3f);
  Tween::MoveTo(mover, TweenArgs().x(0).time(1).ease(Ease::Linear));
  world.Step(1);
  // The first tween still takes its step in this frame; the second starts from there.
  const float handedOver = 10 * 31.0f / 60;
  // The start is 5.167, and one step of 60 towards 0 leaves 59/60 of it, about 5.081.
  EXPECT_NEAR(mover->transform().position().x, handedOver * 59 / 60, 1e-3f);
  world.Step(120);
  EXPECT_EQ(mover->transform().position().x, 0);
  EXPECT_TRUE(Take().empty()) << "a replaced tween sends no completion";
}

TEST_F(TweenTest, ARequestStillInItsDelayReplacesNothingYet) {
  GameObject* mover = Make("mover");
  Tween::MoveTo(mover, TweenArgs().x(10).time(1).ease(Ease::Linear).onComplete("Done"));
  Tween::MoveTo(mover, TweenArgs().x(-10).time(1).delay(0.5f).ease(Ease::Linear));
  EXPECT_EQ(Tween::Count(mover), 2);
  world.Step(29);
  EXPECT_NEAR(mover->transform().position().x, 10 * 29.0f / 60, 1e-3f);
  world.Step(1);  // the delay ends here: the second tween starts from where the first has just put the object
  EXPECT_EQ(Tween::Count(mover), 1);
  world.Step(1);
  // The way from 5 to -10 is 15 in 60 frames, so the first step takes 0.25 and gives 4.75.
  EXPECT_NEAR(mover->transform().position().x, 5 - 15.0f / 60, 1e-3f);
  world.Step(60);
  EXPECT_EQ(mover->transform().position().x, -10);
  EXPECT_TRUE(Take().empty());
}

TEST_F(TweenTest, PauseAndResumeHoldTheObjectsTweensAndAreIdempotent) {
  GameObject* lifter = Make("lifter");
  Tween::MoveTo(lifter, TweenArgs().y(1).time(1).ease(Ease::Linear).onComplete("Done"));
  Tween::ScaleTo(lifter, TweenArgs().x(2).time(1).delay(0.75f).ease(Ease::Linear));
  world.Step(30);
  Tween::Pause(lifter);
  Tween::Pause(lifter);
  world.Step(60);
  EXPECT_NEAR(lifter->transform().position().y, 0.5f, 1e-3f);
  EXPECT_EQ(lifter->transform().localScale().x, 1) << "a paused delay does not run down";
  EXPECT_EQ(Tween::Count(lifter), 2);
  Tween::RotateTo(lifter, TweenArgs().z(90).time(0.5f));  // asked for while the others are paused
  world.Step(30);
  // Pausing holds the tweens that exist at the time of the call; this later one runs its 30 frames
  // to the end.
  EXPECT_EQ(lifter->transform().localRotation(), Quaternion::Euler(0, 0, 90));
  Tween::Resume(lifter);
  Tween::Resume(lifter);
  world.Step(30);
  EXPECT_EQ(lifter->transform().position().y, 1);
  EXPECT_EQ(Take(), (Journal{"lifter.Done@150"}));
  // The delay of 45 frames had 15 left when paused; they use half of the 30 frames since Resume,
  // and the other 15 are a quarter of the second.
  EXPECT_NEAR(lifter->transform().localScale().x, 1.25f, 1e-3f) << "the rest of the delay, then a quarter";
  world.Step(30);
  EXPECT_NEAR(lifter->transform().localScale().x, 1.75f, 1e-3f);
}

TEST_F(TweenTest, TweensOfInactiveObjectsStayFrozenUntilTheyAreActiveAgain) {
  GameObject* parent = world.Create("parent");
  GameObject* mover = Make("mover", parent);
  Tween::MoveTo(mover, TweenArgs().x(1).time(1).ease(Ease::Linear).local());
  world.Step(30);
  parent->SetActive(false);
  world.Step(100);
  EXPECT_NEAR(mover->transform().localPosition().x, 0.5f, 1e-3f);
  EXPECT_EQ(Tween::Count(mover), 1);
  parent->SetActive(true);
  // The 100 frozen frames do not count: 30 and 15 steps of 60 make 0.75.
  world.Step(15);
  EXPECT_NEAR(mover->transform().localPosition().x, 0.75f, 1e-3f);
}

TEST_F(TweenTest, StopEndsTweensWhereTheyAreWithoutCompletion) {
  GameObject* mover = Make("mover");
  Tween::MoveTo(mover, TweenArgs().x(1).time(1).ease(Ease::Linear).onComplete("Done"));
  Tween::ScaleTo(mover, TweenArgs().x(3).time(1).ease(Ease::Linear).onComplete("Done"));
  world.Step(30);
  // Only the scale tween ends, halfway from 1 to 3; the move goes on and still completes at frame
  // 60.
  Tween::Stop(mover, TweenKind::Scale);
  EXPECT_EQ(Tween::Count(mover), 1);
  world.Step(30);
  EXPECT_NEAR(mover->transform().localScale().x, 2, 1e-3f);
  EXPECT_EQ(Take(), (Journal{"mover.Done@60"}));
  TweenHandle h = Tween::RotateTo(mover, TweenArgs().y(90).time(1).onComplete("Done"));
  world.Step(10);
  Tween::Stop(mover);
  // The handle is invalid as soon as Stop returns, before another frame runs.
  EXPECT_FALSE(h.valid());
  EXPECT_EQ(Tween::Count(mover), 0);
  world.Step(60);
  EXPECT_TRUE(Take().empty());
}

TEST_F(TweenTest, AnUnknownCurveNameFromTextEasesOutExponentially) {
  GameObject* mover = Make("mover");
  Tween::MoveTo(mover, TweenArgs::FromTable({{"X", 1.0f}, {"Time", 1.0f}, {"EaseType", "easeOutWobble"}}));
  world.Step(30);
  // The fallback curve is 1 - 2^(-10t), so at half time it gives 1 - 1/32 = 0.96875, where linear
  // would give 0.5.
  EXPECT_NEAR(mover->transform().position().x, 0.96875f, 1e-4f);
  EXPECT_TRUE(world.Logged("easeOutWobble"));
}

}  // namespace
}  // namespace engine::test

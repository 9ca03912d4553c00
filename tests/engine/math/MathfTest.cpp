/*
 * Checks the scalar helpers at the inputs where they are easiest to get wrong: negative values,
 * ends of ranges, empty ranges, mixed argument types and a time step of zero. Most tests run a
 * table of inputs through one or two functions. The SmoothDamp tests instead carry a velocity from
 * call to call, as a frame loop would. Overload choice is checked at compile time by
 * static_assert, the rest when the tests run.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <type_traits>

#include "engine/math/Mathf.h"

namespace engine {
namespace {

// Repeat wraps over the length and PingPong over twice the length. For 7 in 5, Repeat gives 2,
// while PingPong has passed the top by 2 and is back at 3. For -7 both give 3.
TEST(Mathf, RepeatAndPingPongWrapNegativeValuesIntoRange) {
  struct Case {
    float t, length, repeat, pingPong;
  } cases[] = {
      {-10, 360, 350, 10}, {-0.25f, 1, 0.75f, 0.25f},
      {-1, 1, 0, 1},       {0, 5, 0, 0},
      {12, 5, 2, 2},       {7, 5, 2, 3},
      {-7, 5, 3, 3},       {2.5f, 1, 0.5f, 0.5f},
  };
  for (const auto& c : cases) {
    EXPECT_NEAR(Mathf::Repeat(c.t, c.length), c.repeat, 1e-5) << c.t << " in " << c.length;
    EXPECT_NEAR(Mathf::PingPong(c.t, c.length), c.pingPong, 1e-5) << c.t << " in " << c.length;
  }
}

TEST(Mathf, AnglesTakeTheShortWayRound) {
  struct Case {
    float current, target, delta;
  } cases[] = {
      {350, 10, 20}, {10, 350, -20}, {0, 180, 180}, {0, -180, 180},
      {720, 30, 30}, {-30, 400, 70}, {90, 90, 0},
  };
  for (const auto& c : cases)
    EXPECT_NEAR(Mathf::DeltaAngle(c.current, c.target), c.delta, 1e-4) << c.current << " -> " << c.target;
  // The result is the start plus a share of the short way, 350 + 20 * 0.5, and is not wrapped back
  // below 360.
  EXPECT_NEAR(Mathf::LerpAngle(350, 10, 0.5f), 360, 1e-4);
  EXPECT_NEAR(Mathf::LerpAngle(350, 10, 7), 370, 1e-4);  // t is clamped
  EXPECT_NEAR(Mathf::MoveTowardsAngle(350, 10, 5), 355, 1e-4);
  // The step of 50 is larger than the gap of 20, so the target comes back as it was given, 10 and
  // not 370.
  EXPECT_NEAR(Mathf::MoveTowardsAngle(350, 10, 50), 10, 1e-4);
}

TEST(Mathf, ClampLerpAndMoveTowardsStayInsideTheirEnds) {
  EXPECT_EQ(Mathf::Clamp01(-2), 0);
  EXPECT_EQ(Mathf::Clamp01(0.25f), 0.25f);
  EXPECT_EQ(Mathf::Clamp01(7), 1);
  EXPECT_EQ(Mathf::Lerp(10, 20, 1.5f), 20);
  EXPECT_EQ(Mathf::LerpUnclamped(10, 20, 1.5f), 25);
  EXPECT_EQ(Mathf::InverseLerp(10, 20, 12.5f), 0.25f);
  EXPECT_EQ(Mathf::InverseLerp(10, 20, 30), 1);
  // The ends coincide, so the usual quotient would be 0 divided by 0. The expected answer is 0
  // instead of NaN.
  EXPECT_EQ(Mathf::InverseLerp(5, 5, 5), 0);  // empty range
  EXPECT_EQ(Mathf::MoveTowards(0, 10, 3), 3);
  EXPECT_EQ(Mathf::MoveTowards(0, -10, 3), -3);
  EXPECT_EQ(Mathf::MoveTowards(9, 10, 3), 10);
  // The smooth curve t * t * (3 - 2 * t) is 0.5 at t = 0.5, which is why the midpoint agrees with
  // Lerp.
  EXPECT_EQ(Mathf::SmoothStep(0, 10, 0.5f), 5);
  EXPECT_EQ(Mathf::SmoothStep(0, 10, 2), 10);
}

TEST(Mathf, IntAndFloatOverloadsResolveLikeTheGameCodeExpects) {
  static_assert(std::is_same_v<decltype(Mathf::Max(2, 3)), int>);
  static_assert(std::is_same_v<decltype(Mathf::Clamp(5, 0, 3)), int>);
  // An int mixed with a float has to give a float, since an int result would cut 2.5 down to 2.
  static_assert(std::is_same_v<decltype(Mathf::Max(0, 2.5f)), float>);
  static_assert(std::is_same_v<decltype(Mathf::Abs(-0.5)), float>);
  EXPECT_EQ(Mathf::Max(0, 2.5f), 2.5f);
  EXPECT_EQ(Mathf::Clamp(1.5f, 0, 1), 1.0f);
  EXPECT_EQ(Mathf::Clamp(-7, 0, 3), 0);
  EXPECT_EQ(Mathf::Abs(-3), 3);
  EXPECT_EQ(Mathf::Sign(0), 1);
  // Negative zero compares equal to zero, so it counts as positive here.
  EXPECT_EQ(Mathf::Sign(-0.0f), 1);
  EXPECT_EQ(Mathf::Sign(-3), -1);
  // Floor goes down and not towards zero, so -0.5 gives -1 where a plain cast to int would give 0.
  EXPECT_EQ(Mathf::FloorToInt(-0.5f), -1);
  EXPECT_EQ(Mathf::CeilToInt(-0.5f), 0);
}

// The tolerance grows with the values: 0.5 apart is the same at a million, while 0.001 apart is
// already different at 1. Beside zero a tiny tolerance remains, which 1e-45 meets and 1e-6 does
// not.
TEST(Mathf, ApproximatelyIsRelativeToTheMagnitude) {
  struct Case {
    float a, b;
    bool same;
  } cases[] = {
      {1, 1 + 1e-7f, true},    {1, 1.001f, false},        {1e6f, 1e6f + 0.5f, true},
      {1e6f, 1e6f + 4, false}, {0, 1e-45f, true},         {0, 1e-6f, false},
      {-1, 1, false},          {0.1f + 0.2f, 0.3f, true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Mathf::Approximately(c.a, c.b), c.same) << c.a << " vs " << c.b;
    // Swapping the arguments must not change the answer.
    EXPECT_EQ(Mathf::Approximately(c.b, c.a), c.same) << c.b << " vs " << c.a;
  }
}

TEST(Mathf, SmoothDampSettlesOnTheTargetWithoutOvershoot) {
  float value = 0, velocity = 0;
  float previous = value;
  // 600 frames of 1/60 second make 10 seconds, long against the smooth time of 0.3. The velocity
  // is passed by reference and has to be kept between calls. ASSERT ends the test at the first bad
  // frame.
  for (int frame = 0; frame < 600; ++frame) {
    value = Mathf::SmoothDamp(value, 10, velocity, 0.3f, Mathf::Infinity, 1.0f / 60);
    ASSERT_LE(value, 10.0f) << "frame " << frame;
    ASSERT_GE(value, previous) << "frame " << frame;
    previous = value;
  }
  EXPECT_NEAR(value, 10, 1e-3);
}

TEST(Mathf, SmoothDampRespectsMaxSpeedAndAPausedFrame) {
  float velocity = 0;
  // With a top speed of 5 and a smooth time of 0.1 the bound is 0.5, although the real target is
  // 100 away.
  const float first = Mathf::SmoothDamp(0, 100, velocity, 0.1f, 5, 0.5f);
  // The target is pulled to within maxSpeed * smoothTime, so one step never covers more than that.
  EXPECT_LE(first, 0.5f + 1e-4f);
  EXPECT_LE(velocity, 5.0f + 1e-4f);
  // A paused frame (deltaTime 0) neither moves nor poisons the velocity, even on the target.
  float v = 2;
  EXPECT_EQ(Mathf::SmoothDamp(3, 8, v, 0.3f, Mathf::Infinity, 0), 3);
  EXPECT_EQ(v, 2);
  // At rest on the target, working out a velocity as distance over time would be 0 divided by 0,
  // and a NaN stored here would spoil the frames that follow.
  float atRest = 0;
  EXPECT_EQ(Mathf::SmoothDamp(8, 8, atRest, 0.3f, Mathf::Infinity, 0), 8);
  EXPECT_TRUE(std::isfinite(atRest));
}

}  // namespace
}  // namespace engine

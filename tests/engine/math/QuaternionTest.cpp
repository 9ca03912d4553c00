/*
 * Checks rotations at the places where the formulas degenerate: pitch near straight up or down,
 * opposite or zero directions, and the two quaternions of opposite sign that stand for one
 * rotation. Most comparisons go through SameRotation, which looks at where the axes land, so
 * either sign passes. Angles are read back separately where the exact triple matters. The
 * interpolation tests cover the short way round, the clamping of t and steps larger than the
 * remaining turn.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/Math.h"

namespace engine {
namespace {

// Quaternion == forgives about 0.16 degrees; comparing where the axes land is much stricter.
::testing::AssertionResult SameRotation(const Quaternion& a, const Quaternion& b) {
  // A rotation is fixed by where it sends the three axes, so agreement on them means agreement
  // everywhere. A gap of 1e-4 between unit vectors is about 0.006 degrees.
  for (const Vector3 axis : {Vector3::forward(), Vector3::up(), Vector3::right()}) {
    if (Vector3::Distance(a * axis, b * axis) > 1e-4f)
      return ::testing::AssertionFailure()
             << a << " and " << b << " move " << axis << " to " << a * axis << " and " << b * axis;
  }
  return ::testing::AssertionSuccess();
}

TEST(Quaternion, EulerAnglesRebuildTheSameRotationFromAnyInput) {
  // The inputs mix several whole turns, pitches at and around 90 and angles close to zero. A
  // triple need not come back as it went in: (120, 45, 60) is the same rotation as (60, 225, 240),
  // so the rotations are compared.
  const Vector3 inputs[] = {
      {0, 0, 0},       {10, 20, 30},     {-10, -20, -30}, {370, 725, -400}, {-725, 1080, 359.5f},
      {89.9f, 30, 40}, {89.99f, 30, 40}, {90, 30, 40},    {-90, 10, 20},    {270.05f, 10, 20},
      {120, 45, 60},   {180, 0, 0},      {0, 180, 180},   {45, -135, 90},   {-89.95f, 200, -75},
      {1e-4f, 0, 0},   {359.999f, 0, 0}, {0, -1e-5f, 0},
  };
  for (const Vector3& in : inputs) {
    const Quaternion q = Quaternion::Euler(in);
    const Vector3 e = q.eulerAngles();
    for (int i = 0; i < 3; ++i) {
      EXPECT_GE(e[i], 0.0f) << in << " read " << e;
      // The bound is strict, and tiny negative angles test it: -1e-5 + 360 rounds to exactly 360
      // in float, which is out of range.
      EXPECT_LT(e[i], 360.0f) << in << " read " << e;
    }
    EXPECT_TRUE(SameRotation(Quaternion::Euler(e), q)) << in << " read " << e;
  }
}

// At a pitch of 90 the yaw reads as 30 - 40 = -10, that is 350, and at -90 as 30 + 40 = 70. At
// 89.5 yaw and roll must still come back apart.
TEST(Quaternion, EulerAnglesReadBackPitchExactlyCloseToStraightUpOrDown) {
  struct Case {
    Vector3 set, read;
  } cases[] = {
      {{89.9f, 30, 0}, {89.9f, 30, 0}},
      {{89.5f, 30, 40}, {89.5f, 30, 40}},
      {{-89.9f, 30, 0}, {270.1f, 30, 0}},
      // At exactly +-90 the roll is folded into the yaw.
      {{90, 30, 40}, {90, 350, 0}},
      {{-90, 30, 40}, {270, 70, 0}},
  };
  for (const auto& c : cases) {
    const Vector3 e = Quaternion::Euler(c.set).eulerAngles();
    for (int i = 0; i < 3; ++i)
      EXPECT_LT(std::fabs(Mathf::DeltaAngle(e[i], c.read[i])), 2e-3f) << "set " << c.set << " read " << e;
  }
}

TEST(Quaternion, ProductAppliesTheRightFactorFirst) {
  const Quaternion a = Quaternion::Euler(0, 90, 0), b = Quaternion::Euler(90, 0, 0);
  // Pitch down, then yaw right: forward ends up pointing down either way, but right goes to back.
  EXPECT_EQ((a * b) * Vector3::forward(), Vector3::down());
  // The pitch in b turns about right and leaves it alone, then the yaw in a takes right to back.
  EXPECT_EQ((a * b) * Vector3::right(), Vector3::back());
  // In the other order the yaw takes forward to right, which is the axis of the pitch and so stays
  // put.
  EXPECT_EQ((b * a) * Vector3::forward(), Vector3::right());
  const Vector3 v(1, -2, 0.5f);
  EXPECT_EQ((a * b) * v, a * (b * v));
  EXPECT_EQ(Quaternion::Inverse(a * b) * ((a * b) * v), v);
  EXPECT_TRUE(SameRotation(a * a.Inverse(), Quaternion::identity()));
}

TEST(Quaternion, LookRotationPointsForwardWithoutRoll) {
  const Vector3 directions[] = {{1, 0, 1}, {0, 0, -1}, {-3, 0, 0.1f}, {1, 1, 0}, {0.2f, -5, 1}};
  for (const Vector3& d : directions) {
    const Quaternion q = Quaternion::LookRotation(d);
    EXPECT_EQ(q * Vector3::forward(), d.normalized()) << d;
    // The right axis has no height when there is no roll. The check on up below rules out the
    // level but upside-down answer.
    EXPECT_NEAR((q * Vector3::right()).y, 0, 1e-5) << d;  // the horizon stays level
    EXPECT_GT((q * Vector3::up()).y, 0) << d;
  }
  EXPECT_NEAR(Quaternion::LookRotation(Vector3(1, 0, 1)).eulerAngles().y, 45, 1e-3);
  EXPECT_NEAR(Quaternion::LookRotation(Vector3(1, 0, -1)).eulerAngles().y, 135, 1e-3);
}

TEST(Quaternion, LookRotationAlongUpIsAPurePitch) {
  // The direction runs along the default up, so their cross product is zero and gives no right
  // axis. The expected answer is a plain pitch without yaw or roll.
  EXPECT_TRUE(SameRotation(Quaternion::LookRotation(Vector3::down()), Quaternion::Euler(90, 0, 0)));
  EXPECT_TRUE(SameRotation(Quaternion::LookRotation(Vector3::up()), Quaternion::Euler(-90, 0, 0)));
  EXPECT_TRUE(
      SameRotation(Quaternion::LookRotation(Vector3::back(), Vector3::back()), Quaternion::Euler(0, 180, 0)));
  // A zero direction points nowhere and is expected to give the identity, not NaN.
  EXPECT_TRUE(SameRotation(Quaternion::LookRotation(Vector3::zero()), Quaternion::identity()));
}

TEST(Quaternion, LookRotationRollsTowardsTheGivenUp) {
  const Quaternion q = Quaternion::LookRotation(Vector3::forward(), Vector3::right());
  EXPECT_EQ(q * Vector3::up(), Vector3::right());
  // Positive roll takes up towards left, so bringing up over to right is -90, which reads as 270.
  EXPECT_NEAR(q.eulerAngles().z, 270, 1e-3);
  // An up that is not square to forward is straightened, not taken as is.
  const Quaternion tilted = Quaternion::LookRotation(Vector3::forward(), Vector3(0, 1, -1));
  // Taking the part along forward out of (0, 1, -1) leaves (0, 1, 0), so the result has no roll.
  EXPECT_EQ(tilted * Vector3::up(), Vector3::up());
}

TEST(Quaternion, FromToRotationTurnsOneDirectionOntoTheOtherByTheAngleBetween) {
  struct Case {
    Vector3 from, to;
  } cases[] = {
      {Vector3::up(), Vector3::right()},
      {Vector3::forward(), Vector3::back()},
      {Vector3::right(), Vector3::left()},
      {Vector3::up(), Vector3::down()},
      {{2, 0, 0}, {0, 0, 5}},
      {{1, 2, 3}, {-3, 0.5f, 1}},
      {{1, 1, 1}, {1, 1, 1.0001f}},
  };
  for (const auto& c : cases) {
    const Quaternion q = Quaternion::FromToRotation(c.from, c.to);
    EXPECT_EQ(q * c.from.normalized(), c.to.normalized()) << c.from << " -> " << c.to;
    // Reaching the target is not enough, since a twist about it would still pass the line above.
    // The turn must also be no larger than the angle between the two directions.
    EXPECT_NEAR(Quaternion::Angle(Quaternion::identity(), q), Vector3::Angle(c.from, c.to), 0.05f)
        << c.from << " -> " << c.to;
  }
  EXPECT_TRUE(
      SameRotation(Quaternion::FromToRotation(Vector3::zero(), Vector3::up()), Quaternion::identity()));
}

TEST(Quaternion, SlerpTakesTheShortWayAndClampsT) {
  const Quaternion yaw350 = Quaternion::Euler(0, 350, 0), yaw10 = Quaternion::Euler(0, 10, 0);
  // Negating the four components gives the same rotation. Slerp has to notice the opposite sign,
  // or it would go the long way round from 350 to 10 and pass through 180.
  const Quaternion negated10(-yaw10.x, -yaw10.y, -yaw10.z, -yaw10.w);
  struct Case {
    Quaternion a, b;
    float t;
    Quaternion expected;
  } cases[] = {
      {Quaternion::identity(), Quaternion::Euler(0, 90, 0), 0.5f, Quaternion::Euler(0, 45, 0)},
      {Quaternion::identity(), Quaternion::Euler(0, 90, 0), 0.25f, Quaternion::Euler(0, 22.5f, 0)},
      {yaw350, yaw10, 0.5f, Quaternion::identity()},
      {yaw350, negated10, 0.5f, Quaternion::identity()},
      {Quaternion::Euler(90, 0, 0), Quaternion::Euler(0, 0, 0), 0.5f, Quaternion::Euler(45, 0, 0)},
      {Quaternion::identity(), Quaternion::Euler(0, 90, 0), -1, Quaternion::identity()},
      {Quaternion::identity(), Quaternion::Euler(0, 90, 0), 3, Quaternion::Euler(0, 90, 0)},
      {Quaternion::identity(), Quaternion::Euler(0, 0, 1e-3f), 0.5f, Quaternion::Euler(0, 0, 5e-4f)},
  };
  for (const auto& c : cases) {
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(c.a, c.b, c.t), c.expected))
        << c.a << " " << c.b << " t " << c.t;
    // Normalised lerp agrees on the ends and the midpoint of a turn.
    if (c.t <= 0 || c.t >= 1 || c.t == 0.5f) {
      // Normalised lerp does not turn at an even speed, so the row with t = 0.25 is left out: it
      // would give about 21.6 degrees where slerp gives 22.5.
      EXPECT_TRUE(SameRotation(Quaternion::Lerp(c.a, c.b, c.t), c.expected))
          << c.a << " " << c.b << " t " << c.t;
    }
  }
  // Without the clamp t = 2 carries on past the end, from 90 to 180 degrees.
  EXPECT_TRUE(SameRotation(Quaternion::SlerpUnclamped(Quaternion::identity(), Quaternion::Euler(0, 90, 0), 2),
                           Quaternion::Euler(0, 180, 0)));
}

TEST(Quaternion, RotateTowardsStepsByAtMostTheGivenAngle) {
  const Quaternion from = Quaternion::identity(), to = Quaternion::Euler(0, 0, 100);
  EXPECT_TRUE(SameRotation(Quaternion::RotateTowards(from, to, 30), Quaternion::Euler(0, 0, 30)));
  // A step larger than the remaining 100 degrees stops at the target instead of passing it.
  EXPECT_TRUE(SameRotation(Quaternion::RotateTowards(from, to, 500), to));
  // Start and target are equal here, so the angle between them is 0 and must not end up as a
  // divisor.
  EXPECT_TRUE(SameRotation(Quaternion::RotateTowards(to, to, 5), to));
  EXPECT_NEAR(Quaternion::Angle(from, to), 100, 1e-3);
  const Quaternion negated(-to.x, -to.y, -to.z, -to.w);
  // The negated quaternion is the same rotation, so the angle is 0 and not 360, and == must treat
  // the two as equal as well.
  EXPECT_NEAR(Quaternion::Angle(to, negated), 0, 1e-6);
  EXPECT_EQ(to, negated);
}

}  // namespace
}  // namespace engine

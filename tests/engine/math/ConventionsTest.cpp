/*
 * Pins down the rotation, rounding and projection conventions that the math types have to keep.
 * Rotations are built from Euler angles in degrees and judged by where they send the unit axes, or
 * by the angles read back from them. The scalar tests fix ties, wrapping and the sign of zero. The
 * matrix tests tie TRS to the quaternion product and set the depth range of the projection.
 */
#include <gtest/gtest.h>

#include "engine/math/Math.h"

namespace engine {
namespace {

// A positive yaw takes forward to right, a positive pitch takes forward to down and a positive
// roll takes right to up. Flipping one sign in Quaternion::Euler breaks a row here.
TEST(Rotation, EulerAxesTurnTheWayTheGameExpects) {
  struct Case {
    Vector3 euler, in, out;
  } cases[] = {
      {{0, 90, 0}, Vector3::forward(), Vector3::right()},  // yaw right
      {{90, 0, 0}, Vector3::forward(), Vector3::down()},   // pitch down
      {{0, 0, 90}, Vector3::right(), Vector3::up()},       // roll left
      {{0, -90, 0}, Vector3::forward(), Vector3::left()},
  };
  for (const auto& c : cases) EXPECT_EQ(Quaternion::Euler(c.euler) * c.in, c.out) << c.euler;
}

TEST(Rotation, EulerAppliesZThenXThenY) {
  const Quaternion q = Quaternion::Euler(30, 40, 50);
  // In a quaternion product the rightmost factor acts first, so this rolls by 50 about forward,
  // then pitches by 30 about right, then yaws by 40 about up.
  const Quaternion composed = Quaternion::AngleAxis(40, Vector3::up()) *
                              Quaternion::AngleAxis(30, Vector3::right()) *
                              Quaternion::AngleAxis(50, Vector3::forward());
  EXPECT_EQ(q, composed);
}

TEST(Rotation, EulerAnglesReadBackWithinZeroTo360) {
  struct Case {
    Vector3 set, read;
  } cases[] = {
      {{0, 0, 0}, {0, 0, 0}},       {{10, 20, 30}, {10, 20, 30}},
      {{-10, 0, 0}, {350, 0, 0}},   {{0, -90, 0}, {0, 270, 0}},
      {{0, 370, 0}, {0, 10, 0}},    {{0, 720, 0}, {0, 0, 0}},
      {{0, 0, -45}, {0, 0, 315}},   {{45, 180, 0}, {45, 180, 0}},
      {{80, 10, 20}, {80, 10, 20}}, {{350, 350, 350}, {350, 350, 350}},
  };
  for (const auto& c : cases) {
    const Vector3 e = Quaternion::Euler(c.set).eulerAngles();
    for (int i = 0; i < 3; ++i) {
      EXPECT_GE(e[i], 0.0f) << c.set;
      EXPECT_LT(e[i], 360.0f) << c.set;
      // The comparison goes round the circle: a reading of 359.999 for an expected 0 is off by
      // 0.001, not by 359.999.
      const float d = std::fabs(Mathf::DeltaAngle(e[i], c.read[i]));
      EXPECT_LT(d, 1e-2f) << "set " << c.set << " read " << e;
    }
  }
}

// At a pitch of 90 or -90 yaw and roll turn about the same line, so many angle triples describe
// one rotation. The test therefore compares the rebuilt rotation and not the angles.
TEST(Rotation, StraightUpOrDownStillGivesTheSameRotationBack) {
  for (const Vector3 set : {Vector3(90, 30, 0), Vector3(-90, 45, 0), Vector3(90, 0, 20)}) {
    const Quaternion q = Quaternion::Euler(set);
    EXPECT_EQ(Quaternion::Euler(q.eulerAngles()), q) << set;
  }
}

TEST(Rotation, LookRotationAndFromToPointTheAxes) {
  const Quaternion look = Quaternion::LookRotation(Vector3(1, 0, 1));
  EXPECT_EQ(look * Vector3::forward(), Vector3(1, 0, 1).normalized());
  EXPECT_EQ(look * Vector3::up(), Vector3::up());
  EXPECT_NEAR(look.eulerAngles().y, 45, 1e-3);
  // Looking straight down runs along the default up direction, which leaves no sideways axis to
  // derive from the two.
  const Quaternion down = Quaternion::LookRotation(Vector3::down());
  EXPECT_EQ(down * Vector3::forward(), Vector3::down());
  const Quaternion ft = Quaternion::FromToRotation(Vector3::up(), Vector3::right());
  EXPECT_EQ(ft * Vector3::up(), Vector3::right());
  // Opposite directions have no single axis between them, since a half turn about any
  // perpendicular will do. Only the place where forward lands is checked.
  const Quaternion opposite = Quaternion::FromToRotation(Vector3::forward(), Vector3::back());
  EXPECT_EQ(opposite * Vector3::forward(), Vector3::back());
}

TEST(Rotation, SlerpHalfwayAndAngle) {
  const Quaternion a = Quaternion::identity(), b = Quaternion::Euler(0, 90, 0);
  EXPECT_EQ(Quaternion::Slerp(a, b, 0.5f), Quaternion::Euler(0, 45, 0));
  // Slerp clamps t to 1, so 2 stops at b instead of turning on to 180 degrees.
  EXPECT_EQ(Quaternion::Slerp(a, b, 2.0f), b);
  EXPECT_NEAR(Quaternion::Angle(a, b), 90, 1e-3);
  EXPECT_EQ(Quaternion::RotateTowards(a, b, 30), Quaternion::Euler(0, 30, 0));
}

// Halves go to the even integer, so 1.5 and 2.5 both give 2, where rounding away from zero would
// give 2 and 3.
TEST(Mathf, RoundHalvesGoToTheEvenNeighbour) {
  struct Case {
    float in, out;
  } cases[] = {{0.5f, 0},   {1.5f, 2},   {2.5f, 2}, {3.5f, 4}, {-0.5f, 0},
               {-1.5f, -2}, {-2.5f, -2}, {2.4f, 2}, {2.6f, 3}};
  for (const auto& c : cases) {
    EXPECT_EQ(Mathf::Round(c.in), c.out) << c.in;
    EXPECT_EQ(Mathf::RoundToInt(c.in), static_cast<int>(c.out)) << c.in;
  }
}

TEST(Mathf, RepeatDeltaAngleClampAndSign) {
  // Repeat keeps the result from 0 up to the length, so -10 becomes 350 where the % operator would
  // leave -10.
  EXPECT_FLOAT_EQ(Mathf::Repeat(-10, 360), 350);
  EXPECT_FLOAT_EQ(Mathf::Repeat(730, 360), 10);
  EXPECT_FLOAT_EQ(Mathf::Repeat(-0.25f, 1), 0.75f);
  EXPECT_FLOAT_EQ(Mathf::DeltaAngle(350, 10), 20);
  EXPECT_FLOAT_EQ(Mathf::DeltaAngle(10, 350), -20);
  // A half turn could go either way and is expected as +180.
  EXPECT_FLOAT_EQ(Mathf::DeltaAngle(0, 180), 180);
  EXPECT_EQ(Mathf::Clamp01(-2), 0);
  EXPECT_EQ(Mathf::Clamp01(0.25f), 0.25f);
  EXPECT_EQ(Mathf::Clamp01(7), 1);
  EXPECT_EQ(Mathf::Sign(0), 1);
  EXPECT_EQ(Mathf::Sign(-3), -1);
  EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0f + 1e-7f));
  EXPECT_FALSE(Mathf::Approximately(1.0f, 1.001f));
  // PingPong climbs to 2 and turns back, so 3 lies one step down from the top.
  EXPECT_FLOAT_EQ(Mathf::PingPong(3, 2), 1);
}

TEST(Matrix4x4, TrsMatchesTheTransformOfAPoint) {
  const Vector3 p(1, 2, 3), s(2, 1, 0.5f);
  const Quaternion q = Quaternion::Euler(10, 70, -30);
  const Matrix4x4 m = Matrix4x4::TRS(p, q, s);
  const Vector3 local(0.5f, -1, 4);
  // Scale comes first, then rotation, then the move: (0.5, -1, 4) scaled by (2, 1, 0.5) is (1, -1,
  // 2), which q then turns before p is added.
  EXPECT_EQ(m.MultiplyPoint3x4(local), p + q * Vector3::Scale(s, local));
  EXPECT_EQ(m.Inverse().MultiplyPoint3x4(m.MultiplyPoint3x4(local)), local);
}

TEST(Matrix4x4, PerspectivePutsPointsInFrontBetweenNearAndFar) {
  const Matrix4x4 proj = Matrix4x4::Perspective(60, 16.0f / 9, 0.3f, 1000);
  // The camera looks along +z, and after the divide by w the near plane lies at depth -1 and the
  // far plane at 1.
  EXPECT_NEAR(proj.MultiplyPoint(Vector3(0, 0, 0.3f)).z, -1, 1e-4);
  EXPECT_NEAR(proj.MultiplyPoint(Vector3(0, 0, 1000)).z, 1, 1e-4);
  EXPECT_GT(proj.MultiplyPoint(Vector3(1, 0, 10)).x, 0);  // right of the camera is right on screen
}

}  // namespace
}  // namespace engine

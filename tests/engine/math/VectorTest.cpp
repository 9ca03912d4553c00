/*
 * Checks the vector, Color and Rect value types by comparing computed results with hand-worked
 * ones. Most comparisons go through the types' own equality, so the tolerance pinned by the first
 * test decides how exact the later ones are. Angles have their own tolerance of a thousandth of a
 * degree. The tests share no state and can run in any order.
 */
#include <gtest/gtest.h>

#include "engine/math/Math.h"

namespace engine {
namespace {

TEST(Vector3, EqualityForgivesOnlyFloatNoise) {
  const Vector3 v(1, 2, 3);
  // The tolerance lies between these two offsets: 5e-6 in one component still counts as equal,
  // 2e-5 does not.
  EXPECT_EQ(v, Vector3(1, 2, 3 + 5e-6f));
  EXPECT_NE(v, Vector3(1, 2, 3 + 2e-5f));
  EXPECT_NE(v, -v);
  EXPECT_EQ(Vector2(1, 2), Vector2(1 + 5e-6f, 2));
  EXPECT_NE(Vector2(1, 2), Vector2(1 + 2e-5f, 2));
}

TEST(Vector3, NormalizedKeepsTinyVectorsAtZero) {
  EXPECT_EQ(Vector3(3, 0, 4).normalized(), Vector3(0.6f, 0, 0.8f));
  // Scaling this vector to unit length would give (1, 0, 0), so the check fails if the cutoff for
  // tiny lengths is lost.
  EXPECT_EQ(Vector3(1e-6f, 0, 0).normalized(), Vector3::zero());
  Vector3 v(0, -2, 0);
  v.Normalize();
  EXPECT_EQ(v, Vector3::down());
  EXPECT_EQ(Vector2(0, 5).normalized(), Vector2::up());
  EXPECT_EQ(Vector4(0, 0, 0, 1e-7f).normalized(), Vector4());
}

TEST(Vector3, CrossFollowsTheLeftHandedAxes) {
  // The three pairs follow the cycle right, up, forward. Swapping the operands of a cross product
  // flips its sign, so a reversed convention fails here.
  EXPECT_EQ(Vector3::Cross(Vector3::right(), Vector3::up()), Vector3::forward());
  EXPECT_EQ(Vector3::Cross(Vector3::up(), Vector3::forward()), Vector3::right());
  EXPECT_EQ(Vector3::Cross(Vector3::forward(), Vector3::right()), Vector3::up());
}

TEST(Vector3, AnglesAreInDegreesAndSignedAboutTheAxis) {
  // Turning from forward to right is positive about up, and to left negative. Opposite vectors
  // have a zero cross product and so no sign of their own; the expected answer is +180. The
  // parallel pair has different lengths, and a zero vector gives 0 rather than NaN.
  struct Case {
    Vector3 from, to;
    float angle, signedAboutUp;
  } cases[] = {
      {Vector3::forward(), Vector3::right(), 90, 90},  {Vector3::forward(), Vector3::left(), 90, -90},
      {Vector3::forward(), Vector3::back(), 180, 180}, {{1, 0, 1}, {2, 0, 2}, 0, 0},
      {Vector3::forward(), {1, 0, 1}, 45, 45},         {Vector3::zero(), Vector3::up(), 0, 0},
  };
  for (const auto& c : cases) {
    EXPECT_NEAR(Vector3::Angle(c.from, c.to), c.angle, 1e-3) << c.from << " " << c.to;
    EXPECT_NEAR(Vector3::SignedAngle(c.from, c.to, Vector3::up()), c.signedAboutUp, 1e-3)
        << c.from << " " << c.to;
  }
  // In 2D the counterclockwise turn is the positive one.
  EXPECT_NEAR(Vector2::SignedAngle(Vector2::right(), Vector2::up()), 90, 1e-3);
  EXPECT_NEAR(Vector2::SignedAngle(Vector2::up(), Vector2::right()), -90, 1e-3);
}

TEST(Vector3, ProjectionsSplitAVectorAlongAndAcrossANormal) {
  // The normal has length 2 on purpose. The dot product is 8, divided by the squared length 4
  // gives 2, and 2 * (0, 2, 0) is (0, 4, 0); code that assumed a unit normal would return (0, 16,
  // 0).
  const Vector3 v(3, 4, -2), n(0, 2, 0);
  EXPECT_EQ(Vector3::Project(v, n), Vector3(0, 4, 0));
  EXPECT_EQ(Vector3::ProjectOnPlane(v, n), Vector3(3, 0, -2));
  EXPECT_EQ(Vector3::Project(v, Vector3::zero()), Vector3::zero());
  EXPECT_EQ(Vector3::Reflect(Vector3(1, -1, 0), Vector3::up()), Vector3(1, 1, 0));
}

TEST(Vector3, StepsNeverPassTheirTarget) {
  // The distance from a to b is 5, so a step of 2.5 lands halfway and a step of 10 must stop at b.
  const Vector3 a(0, 0, 0), b(0, 3, 4);
  EXPECT_EQ(Vector3::MoveTowards(a, b, 2.5f), Vector3(0, 1.5f, 2));
  EXPECT_EQ(Vector3::MoveTowards(a, b, 10), b);
  EXPECT_EQ(Vector3::Lerp(a, b, 1.5f), b);
  EXPECT_EQ(Vector3::Lerp(a, b, -1), a);
  EXPECT_EQ(Vector3::LerpUnclamped(a, b, 2), Vector3(0, 6, 8));
  EXPECT_EQ(Vector3::ClampMagnitude(b, 1), Vector3(0, 0.6f, 0.8f));
  EXPECT_EQ(Vector3::ClampMagnitude(b, 7), b);
  EXPECT_EQ(Vector2::MoveTowards(Vector2(0, 0), Vector2(3, 4), 1), Vector2(0.6f, 0.8f));

  // The velocity is carried from call to call. 300 frames of 1/60 s are five seconds, 25 times the
  // smoothing time, so the position must have arrived. As a is the origin, the magnitude measures
  // progress and shows any overshoot.
  Vector3 position = a, velocity;
  for (int frame = 0; frame < 300; ++frame) {
    position = Vector3::SmoothDamp(position, b, velocity, 0.2f, Mathf::Infinity, 1.0f / 60);
    ASSERT_LE(position.magnitude(), b.magnitude() + 1e-5f) << "frame " << frame;
  }
  EXPECT_EQ(position, b);
}

TEST(Vector3, ComponentWiseHelpers) {
  EXPECT_EQ(Vector3::Scale(Vector3(1, 2, 3), Vector3(2, -1, 0.5f)), Vector3(2, -2, 1.5f));
  EXPECT_EQ(Vector3::Min(Vector3(1, 5, -3), Vector3(2, 4, -4)), Vector3(1, 4, -4));
  EXPECT_EQ(Vector3::Max(Vector3(1, 5, -3), Vector3(2, 4, -4)), Vector3(2, 5, -3));
  EXPECT_EQ(2.0f * Vector3(1, 2, 3) - Vector3(1, 1, 1) / 2, Vector3(1.5f, 3.5f, 5.5f));
}

TEST(Vector2, ConvertsToAndFromVector3ByDroppingOrAddingZ) {
  // Both conversions are written as plain initialisations, so they compile only while they stay
  // implicit.
  const Vector2 flat = Vector3(1, 2, 3);
  EXPECT_EQ(flat, Vector2(1, 2));
  const Vector3 lifted = Vector2(4, 5);
  EXPECT_EQ(lifted, Vector3(4, 5, 0));
  EXPECT_EQ(Vector2::Perpendicular(Vector2::right()), Vector2::up());
}

TEST(Color, LerpClampsAndProductsAreComponentWise) {
  EXPECT_EQ(Color(), Color::clear());
  EXPECT_EQ(Color::Lerp(Color::black(), Color::white(), 0.5f), Color(0.5f, 0.5f, 0.5f, 1));
  EXPECT_EQ(Color::Lerp(Color::black(), Color::white(), 4), Color::white());
  // Alpha is blended like the other channels: a quarter of the way from 1 to 0 leaves 0.75.
  EXPECT_EQ(Color::Lerp(Color::red(), Color::clear(), 0.25f), Color(0.75f, 0, 0, 0.75f));
  // The factor 2 is used as it is; clamped to 1 it would give 0.25 in blue instead of 0.5.
  EXPECT_EQ(Color(1, 0.5f, 0.25f, 1) * Color(0.5f, 0.5f, 2, 0.5f), Color(0.5f, 0.25f, 0.5f, 0.5f));
  EXPECT_EQ(0.5f * Color::white(), Color(0.5f, 0.5f, 0.5f, 0.5f));
  EXPECT_EQ(Color::grey(), Color::gray());
  EXPECT_NE(Color::white(), Color(1, 1, 1, 0.99f));
}

TEST(Rect, ContainsItsMinimumEdgesButNotItsMaximumOnes) {
  const Rect r(10, 20, 100, 50);
  EXPECT_EQ(r.center(), Vector2(60, 45));
  EXPECT_EQ(r.size(), Vector2(100, 50));
  // The rectangle spans x from 10 to 110 and y from 20 to 70. The corner (10, 20) is inside, while
  // x = 110 or y = 70 is already outside, so rectangles laid side by side never both claim a
  // point.
  struct Case {
    Vector2 p;
    bool inside;
  } cases[] = {
      {{10, 20}, true},  {{60, 45}, true},     {{109.99f, 69.99f}, true}, {{110, 45}, false},
      {{60, 70}, false}, {{9.99f, 45}, false}, {{60, 19.99f}, false},
  };
  for (const auto& c : cases) EXPECT_EQ(r.Contains(c.p), c.inside) << c.p;
}

TEST(Rect, OverlapsOnlyWhenAreasShareInterior) {
  const Rect r = Rect::MinMaxRect(0, 0, 10, 10);
  // These are position and size, whereas MinMaxRect above takes two corners. {10, 0, 5, 5} only
  // touches the edge at x = 10 and does not count as overlapping.
  struct Case {
    Rect other;
    bool overlaps;
  } cases[] = {
      {{5, 5, 10, 10}, true}, {{2, 2, 1, 1}, true},   {{-5, -5, 30, 30}, true},
      {{10, 0, 5, 5}, false}, {{0, 10, 5, 5}, false}, {{20, 20, 1, 1}, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(r.Overlaps(c.other), c.overlaps) << c.other.x << "," << c.other.y;
    // Asked from the other side too, since the answer must not depend on which rectangle is the
    // receiver.
    EXPECT_EQ(c.other.Overlaps(r), c.overlaps) << c.other.x << "," << c.other.y;
  }
}

}  // namespace
}  // namespace engine

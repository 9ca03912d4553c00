// The autopilots' steering: which way and how far a point lies off the heading, and when the pedal goes down
// and comes up again.
#include "app/Steering.h"

#include <gtest/gtest.h>

namespace {

using engine::Vector3;

// Both vectors are directions, and neither has to be level or of unit length. A positive angle
// means the point lies to the right, a negative one to the left.
struct HeadingCase {
  const char* what;
  Vector3 ahead;
  Vector3 to;
  float degrees;
};

class HeadingErrorTest : public ::testing::TestWithParam<HeadingCase> {};

// A point exactly astern must give +180, since -180 would fail the comparison. A sideways offset
// of 0.01 over a length of 1 is about 0.57 degrees, which gives the 179.43 of the two cases beside
// it.
TEST_P(HeadingErrorTest, IsSignedDegreesOnTheWaterPlane) {
  const HeadingCase& c = GetParam();
  EXPECT_NEAR(app::HeadingError(c.ahead, c.to), c.degrees, 0.01f) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Steering, HeadingErrorTest,
    ::testing::Values(
        HeadingCase{"dead ahead", {0, 0, 1}, {0, 0, 5}, 0},
        HeadingCase{"to the right", {0, 0, 1}, {3, 0, 0}, 90},
        HeadingCase{"to the left", {0, 0, 1}, {-3, 0, 0}, -90},
        HeadingCase{"ahead and right", {0, 0, 1}, {2, 0, 2}, 45},
        HeadingCase{"facing along x, right is -z", {1, 0, 0}, {0, 0, -4}, 90},
        HeadingCase{"right behind", {0, 0, 1}, {0, 0, -1}, 180},
        HeadingCase{"behind, a little right", {0, 0, 1}, {0.01f, 0, -1}, 179.43f},
        HeadingCase{"behind, a little left: wraps to the other side", {0, 0, 1}, {-0.01f, 0, -1}, -179.43f},
        HeadingCase{"the point's height plays no part", {0, 0, 1}, {2, 40, 2}, 45},
        HeadingCase{"nor does a bow pitched up", {0, 0.6f, 0.8f}, {1, 0, 0}, 90}));

// The pedal values are -1 for left, 0 for straight and 1 for right. The angle has the same sign as
// the heading error.
struct PedalCase {
  const char* what;
  int held;
  float off;
  int next;
};

class SteerPedalTest : public ::testing::TestWithParam<PedalCase> {};

// Turn past 3 degrees off, straighten under 1.
TEST_P(SteerPedalTest, TurnsPastOneAngleAndStraightensUnderTheOther) {
  const PedalCase& c = GetParam();
  // The result depends on the pedal already held: 2 degrees off keeps a right turn going but
  // starts none from straight. The gap between the angles stops the pedal from flickering around
  // one limit. At -3.5 a held right turn goes to left in one call, without a straight step
  // between.
  EXPECT_EQ(app::SteerPedal(c.held, c.off, 3, 1), c.next) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Steering, SteerPedalTest,
                         ::testing::Values(PedalCase{"off to the right starts a right turn", 0, 3.5f, 1},
                                           PedalCase{"off to the left starts a left turn", 0, -3.5f, -1},
                                           PedalCase{"on the turn angle is not past it", 0, 3, 0},
                                           PedalCase{"inside the band a turn goes on", 1, 2, 1},
                                           PedalCase{"inside the band straight stays straight", 0, -2, 0},
                                           PedalCase{"on the straighten angle is not under it", -1, -1, -1},
                                           PedalCase{"under it the pedal comes up", -1, -0.9f, 0},
                                           PedalCase{"overshot far enough: the other way", 1, -3.5f, -1},
                                           PedalCase{"right behind counts as right", -1, 180, 1}));

}  // namespace

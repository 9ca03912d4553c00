/*
 * Checks how a tween request is built and read back, without running a tween. A request can come
 * from a table of text keys, from chained builder calls or from Set() with one key at a time, and
 * comparing the results with == shows that these ways agree. The mask from axes() tells which
 * components were given: bits 0 to 2 stand for x, y, z or r, g, b, and bit 3 for alpha. Complaints
 * from parsing go to the log, which the tests read through a TestWorld.
 */
#include <gtest/gtest.h>

#include "engine/testing/TestWorld.h"
#include "engine/tween/TweenArgs.h"

namespace engine::test {
namespace {

TEST(TweenArgs, TextKeysInAnyCaseMakeTheSameRequestAsTheBuilder) {
  TestWorld world;
  GameObject* target = world.Create("target");
  // Number types are mixed: time is a double and ignoreTimeScale an int, yet the request must
  // equal the one built from a float and a plain call.
  const TweenArgs fromText = TweenArgs::FromTable({{"X", -5.5f},
                                                   {"Time", 1.5},
                                                   {"EASETYPE", "EaseOutBack"},
                                                   {"loopType", "PINGPONG"},
                                                   {"IsLocal", true},
                                                   {"delay", 2},
                                                   {"onComplete", "wait"},
                                                   {"onCompleteTarget", target},
                                                   {"OnCompleteParams", 3},
                                                   {"ignoreTimeScale", 1}});
  const TweenArgs built = TweenArgs()
                              .x(-5.5f)
                              .time(1.5f)
                              .ease(Ease::OutBack)
                              .loop(LoopType::PingPong)
                              .local()
                              .delay(2)
                              .onComplete("wait")
                              .onCompleteTarget(target)
                              .onCompleteParams(3)
                              .ignoreTimeScale();
  EXPECT_EQ(fromText, built);
  EXPECT_EQ(fromText.axes(), 0b001);
  EXPECT_EQ(fromText.completionTarget(), target);
  // The message after << is only evaluated when the check fails, so front() is not called on an
  // empty log.
  EXPECT_TRUE(world.log().empty()) << world.log().front();
}

TEST(TweenArgs, RequestsDifferWhenAnyKeyOrValueDiffers) {
  const TweenArgs base = TweenArgs().y(2).time(1).ease(Ease::Linear);
  EXPECT_EQ(base, TweenArgs().y(2).time(1).ease(Ease::Linear));
  EXPECT_NE(base, TweenArgs().y(2.5f).time(1).ease(Ease::Linear));
  EXPECT_NE(base, TweenArgs().x(2).time(1).ease(Ease::Linear));
  EXPECT_NE(base, TweenArgs().y(2).time(1).ease(Ease::Linear).local());
  EXPECT_NE(base, TweenArgs().y(2).time(1).ease(Ease::Linear).onComplete("done"));
  EXPECT_NE(base, TweenArgs().y(2).time(1));  // easeOutExpo by default, but the key was not given
  // A completion argument keeps its type, so an int 1 and a float 1 make different requests, while
  // for coordinates and times only the number counts.
  EXPECT_NE(TweenArgs().onCompleteParams(1), TweenArgs().onCompleteParams(1.0f));
}

TEST(TweenArgs, VectorKeysGiveAllThreeCoordinatesAndLaterKeysWin) {
  // Entries apply in order: position sets all three bits, then z replaces 3 with 9 and leaves x at
  // 1.
  const TweenArgs a = TweenArgs::FromTable({{"position", Vector3(1, 2, 3)}, {"z", 9.0f}});
  EXPECT_EQ(a.axes(), 0b111);
  EXPECT_EQ(a.target(0), 1);
  EXPECT_EQ(a.target(2), 9);
  const TweenArgs fade = TweenArgs::FromTable({{"amount", 0.25f}});
  EXPECT_EQ(fade.axes(), 0b1000);
  EXPECT_EQ(fade.target(3), 0.25f);
  const TweenArgs tint = TweenArgs::FromTable({{"color", Color(1, 0.5f, 0, 1)}, {"a", 0.5f}});
  EXPECT_EQ(tint.axes(), 0b1111);
  // The 0.5 at index 1 is the colour's green; the one at index 3 comes from the later key, which
  // replaced the alpha of 1.
  EXPECT_EQ(tint.target(1), 0.5f);
  EXPECT_EQ(tint.target(3), 0.5f);
}

TEST(TweenArgs, KeysChosenAtRunTimeAreSetOneByOne) {
  const std::string axis = "Z", timeOrSpeed = "speed";
  const TweenArgs a = TweenArgs().Set(axis, 43.0f).Set(timeOrSpeed, 30).Set("easetype", "linear");
  EXPECT_EQ(a, TweenArgs().z(43).speed(30).ease(Ease::Linear));
  const std::vector<std::pair<std::string, TweenValue>> table{{"Y", 4}, {"speed", 1.0}};
  EXPECT_EQ(TweenArgs::FromTable(table), TweenArgs().y(4).speed(1));
}

TEST(TweenArgs, UnknownNamesFallBackAndBadValuesAreLeftOutWithAWarning) {
  TestWorld world;
  const TweenArgs a = TweenArgs::FromTable(
      {{"easetype", "easeOutWobble"}, {"looptype", "forever"}, {"time", "fast"}, {"colour", 1}, {"x", 2.0f}});
  EXPECT_EQ(a.ease(), Ease::OutExpo);
  EXPECT_EQ(a.loop(), LoopType::None);
  EXPECT_EQ(a.time(), 1.0f);
  // A value of the wrong type counts as not given: has() is false and time() reads its default of
  // 1.
  EXPECT_FALSE(a.has(TweenArgs::kTime));
  EXPECT_EQ(a.axes(), 0b001);
  EXPECT_TRUE(world.Logged("'easetype': no curve is named 'easeOutWobble'"));
  EXPECT_TRUE(world.Logged("'looptype': no loop mode is named 'forever'"));
  EXPECT_TRUE(world.Logged("tween argument 'time': expected a number, got the text 'fast'"));
  EXPECT_TRUE(world.Logged("tween argument 'colour' is not known"));
  // `punch` names a shake, not a curve: it falls back without a complaint.
  const size_t lines = world.log().size();
  EXPECT_EQ(TweenArgs::FromTable({{"easetype", "punch"}}).ease(), Ease::OutExpo);
  EXPECT_EQ(world.log().size(), lines);
}

}  // namespace
}  // namespace engine::test

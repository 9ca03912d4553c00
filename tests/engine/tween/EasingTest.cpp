/*
 * Checks the easing curves as numbers and the names by which curves and loop types are chosen.
 * Evaluate is compared with known points, then tested at and beyond both ends of its range. Names
 * are read in two ways that treat mistakes differently: ParseEase and ParseLoopType fall back to a
 * default and clear a flag, while the field codecs for scene files throw FieldError.
 */
#include <gtest/gtest.h>

#include "engine/tween/Easing.h"
#include "engine/tween/TweenTypes.h"

namespace engine::test {
namespace {

struct CurvePoint {
  Ease ease;
  double t;
  double expected;
};

// Adds nothing of its own; TEST_P needs a fixture class that carries the parameter.
class PublishedCurves : public ::testing::TestWithParam<CurvePoint> {};

TEST_P(PublishedCurves, MatchThePublishedValue) {
  const CurvePoint p = GetParam();
  // The tolerance is 1e-6 because many expected values are rounded to six decimals.
  EXPECT_NEAR(Easing::Evaluate(p.ease, p.t), p.expected, 1e-6) << EaseName(p.ease) << " at " << p.t;
}

// The points can be worked out by hand. InQuad at 0.5 is 0.5 squared, 0.25. An InOut curve runs
// its In half at double speed and half height, so InOutBounce at 0.25 is InBounce(0.5) / 2 =
// 0.234375 / 2 = 0.1171875. OutBounce is made of several arcs, and its three points fall on three
// different ones.
INSTANTIATE_TEST_SUITE_P(
    Penner, PublishedCurves,
    ::testing::Values(CurvePoint{Ease::Linear, 0.3, 0.3}, CurvePoint{Ease::InQuad, 0.5, 0.25},
                      CurvePoint{Ease::OutQuad, 0.5, 0.75}, CurvePoint{Ease::InOutQuad, 0.25, 0.125},
                      CurvePoint{Ease::InOutQuad, 0.75, 0.875}, CurvePoint{Ease::InCubic, 0.5, 0.125},
                      CurvePoint{Ease::OutCubic, 0.5, 0.875}, CurvePoint{Ease::InOutCubic, 0.25, 0.0625},
                      CurvePoint{Ease::InQuart, 0.5, 0.0625}, CurvePoint{Ease::OutQuart, 0.5, 0.9375},
                      CurvePoint{Ease::InOutQuart, 0.25, 0.03125}, CurvePoint{Ease::InQuint, 0.5, 0.03125},
                      CurvePoint{Ease::OutQuint, 0.5, 0.96875}, CurvePoint{Ease::InOutQuint, 0.75, 0.984375},
                      CurvePoint{Ease::InSine, 0.5, 0.292893}, CurvePoint{Ease::OutSine, 0.5, 0.707107},
                      CurvePoint{Ease::InOutSine, 0.25, 0.146447}, CurvePoint{Ease::InExpo, 0.5, 0.03125},
                      CurvePoint{Ease::OutExpo, 0.5, 0.96875}, CurvePoint{Ease::InOutExpo, 0.25, 0.015625},
                      CurvePoint{Ease::InCirc, 0.5, 0.133975}, CurvePoint{Ease::OutCirc, 0.5, 0.866025},
                      CurvePoint{Ease::InOutCirc, 0.25, 0.066987}, CurvePoint{Ease::InBack, 0.5, -0.0876975},
                      CurvePoint{Ease::OutBack, 0.5, 1.087697}, CurvePoint{Ease::InOutBack, 0.25, -0.0996818},
                      CurvePoint{Ease::InElastic, 0.5, -0.015625},
                      CurvePoint{Ease::OutElastic, 0.5, 1.015625},
                      CurvePoint{Ease::InOutElastic, 0.25, 0.0119687},
                      CurvePoint{Ease::InBounce, 0.5, 0.234375}, CurvePoint{Ease::OutBounce, 0.25, 0.472656},
                      CurvePoint{Ease::OutBounce, 0.5, 0.765625}, CurvePoint{Ease::OutBounce, 0.75, 0.972656},
                      CurvePoint{Ease::InOutBounce, 0.25, 0.1171875}));

TEST(Easing, EveryCurveStartsAtExactlyZeroAndEndsAtExactlyOne) {
  // Walks the name table, so a curve added there is covered without a change here.
  for (const auto& [name, ease] : EnumNames<Ease>::values) {
    // Compared exactly, because a formula alone may miss the end: 2^(10(t - 1)), which fits the
    // InExpo point above, gives about 0.000977 at 0.
    EXPECT_EQ(Easing::Evaluate(ease, 0.0), 0.0) << name;
    EXPECT_EQ(Easing::Evaluate(ease, 1.0), 1.0) << name;
    // Times outside 0 to 1 are held at the end values, even for curves that overshoot in between.
    EXPECT_EQ(Easing::Evaluate(ease, -0.5), 0.0) << name << " before the start";
    EXPECT_EQ(Easing::Evaluate(ease, 1.5), 1.0) << name << " past the end";
    // Next to the ends the curves are continuous: no jump onto the exact end values.
    EXPECT_NEAR(Easing::Evaluate(ease, 1e-7), 0.0, 1e-3) << name;
    // The 1e-3 tolerance leaves room for the exponential curves, which are still about 0.000977
    // away from the exact value this close to an end.
    EXPECT_NEAR(Easing::Evaluate(ease, 1 - 1e-7), 1.0, 1e-3) << name;
  }
}

TEST(Easing, SpringOvershootsThenSettles) {
  double highest = 0;
  // Takes the peak over 101 samples. Dividing by 100.0 matters, since integer division would give
  // 0 for all but the last.
  for (int i = 0; i <= 100; ++i) highest = std::max(highest, Easing::Evaluate(Ease::Spring, i / 100.0));
  EXPECT_GT(highest, 1.05);
  EXPECT_LT(highest, 1.3);
  // The overshoot must have died down to within 0.01 before the curve reaches its end.
  EXPECT_NEAR(Easing::Evaluate(Ease::Spring, 0.95), 1.0, 0.01);
}

struct NameCase {
  const char* name;
  Ease ease;
  bool known;
};

class EaseNames : public ::testing::TestWithParam<NameCase> {};

TEST_P(EaseNames, MatchInAnyLetterCaseAndFallBackToOutExpo) {
  const NameCase c = GetParam();
  // Starts as the opposite of the expected answer, so the test fails if ParseEase leaves the flag
  // untouched.
  bool known = !c.known;
  EXPECT_EQ(ParseEase(c.name, &known), c.ease) << c.name;
  EXPECT_EQ(known, c.known) << c.name;
}

// "punch" is a known name that gives OutExpo, the same curve as the fallback, so the flag is what
// tells it from a misspelling. Letter case is ignored but hyphens are not: "ease-out-back" is
// unknown.
INSTANTIATE_TEST_SUITE_P(
    Names, EaseNames,
    ::testing::Values(NameCase{"easeOutBack", Ease::OutBack, true},
                      NameCase{"EaseOutBack", Ease::OutBack, true},
                      NameCase{"easeoutback", Ease::OutBack, true}, NameCase{"LINEAR", Ease::Linear, true},
                      NameCase{"easeInOutBounce", Ease::InOutBounce, true},
                      NameCase{"Spring", Ease::Spring, true}, NameCase{"punch", Ease::OutExpo, true},
                      NameCase{"easeOutWobble", Ease::OutExpo, false}, NameCase{"", Ease::OutExpo, false},
                      NameCase{"ease-out-back", Ease::OutExpo, false}));

TEST(LoopTypeNames, MatchInAnyLetterCaseAndFallBackToNone) {
  // The flag is optional; these calls leave it out.
  EXPECT_EQ(ParseLoopType("pingPong"), LoopType::PingPong);
  EXPECT_EQ(ParseLoopType("PINGPONG"), LoopType::PingPong);
  EXPECT_EQ(ParseLoopType("Loop"), LoopType::Loop);
  // Starts true, so the check below proves that it was cleared.
  bool known = true;
  EXPECT_EQ(ParseLoopType("forever", &known), LoopType::None);
  EXPECT_FALSE(known);
}

// The codecs require a context, but curve and loop names refer to no object or asset, so empty
// answers are enough.
class NoFileContext : public FieldContext {
 public:
  GameObject* ResolveObject(std::string_view) override { return nullptr; }
  std::string ReferenceTo(const GameObject*) override { return {}; }
  std::filesystem::path AssetRoot() const override { return {}; }
};

TEST(EaseFields, SceneFilesNameCurvesExactlyAndRefuseUnknownOnes) {
  NoFileContext ctx;
  Ease e = Ease::Linear;
  FieldCodec<Ease>::Read(nlohmann::json("easeInOutQuad"), e, ctx);
  EXPECT_EQ(e, Ease::InOutQuad);
  EXPECT_EQ(FieldCodec<Ease>::Write(Ease::OutBack, ctx), nlohmann::json("easeOutBack"));
  // Caught by hand instead of with EXPECT_THROW, because the message must also name the rejected
  // curve, so that a scene's author can find it.
  try {
    FieldCodec<Ease>::Read(nlohmann::json("easeOutWobble"), e, ctx);
    FAIL() << "an unknown curve was accepted";
  } catch (const FieldError& err) {
    EXPECT_NE(std::string(err.what()).find("easeOutWobble"), std::string::npos) << err.what();
  }
  LoopType l = LoopType::None;
  FieldCodec<LoopType>::Read(nlohmann::json("pingPong"), l, ctx);
  EXPECT_EQ(l, LoopType::PingPong);
  // ParseLoopType turns the same word into None; in a scene file it is an error.
  EXPECT_THROW(FieldCodec<LoopType>::Read(nlohmann::json("forever"), l, ctx), FieldError);
}

}  // namespace
}  // namespace engine::test

/*
 * Runs clips parsed from inline JSON on an Animation component and checks, after fixed amounts of
 * simulated time, the pose on the transform, the play state and the events fired. A logging
 * component appends each event to the fixture's journal, which cases drain between steps so that a
 * check sees only new entries. Set-up turns automatic play off, so a clip moves only after a case
 * calls Play or turns it back on. The last cases check the JSON reader alone.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "RenderTestSupport.h"
#include "engine/render/Animation.h"
#include "engine/render/AnimationClip.h"
#include "engine/testing/TestWorld.h"

namespace engine::test {
namespace {

using Journal = std::vector<std::string>;

std::shared_ptr<const AnimationClip> Clip(const char* json) {
  return AnimationClip::FromJson(nlohmann::json::parse(json));
}

class AnimationPlayback : public ::testing::Test {
 protected:
  void SetUp() override {
    EventLog::Register();
    // The journal pointer is static and outlives this fixture, so TearDown must clear it before
    // the vector it points at is destroyed; world is declared first and so is destroyed after that
    // vector.
    EventLog::journal = &journal;
    obj = world.Create("boat");
    log = obj->AddComponent<EventLog>();
    anim = obj->AddComponent<Animation>();
    anim->playAutomatically = false;
  }
  void TearDown() override { EventLog::journal = nullptr; }
  Journal Take() { return std::exchange(journal, {}); }

  TestWorld world;
  Journal journal;
  GameObject* obj = nullptr;
  EventLog* log = nullptr;
  Animation* anim = nullptr;
};

// Height climbs steadily at 2 units a second, so y is twice the clip time. The journal shows the
// third event's argument as "Take:3".
constexpr const char* kRise = R"({"name": "rise", "length": 2, "wrap": "once",
  "curves": [{"property": "position.y", "keys": [[0, 0], [2, 4]]}],
  "events": [{"time": 0.5, "function": "A"}, {"time": 1.5, "function": "B"}, {"time": 1.75, "function": "Take", "arg": 3}]})";

TEST_F(AnimationPlayback, ForwardPlaysOnceFiresEachEventOnceAndKeepsTheEndPose) {
  anim->AddClip(Clip(kRise));
  anim->Play("rise");
  world.StepSeconds(1.0);
  EXPECT_NEAR(obj->transform().localPosition().y, 2.0f, 1e-3f);
  EXPECT_EQ(Take(), (Journal{"A"}));
  world.StepSeconds(1.5);
  EXPECT_EQ(Take(), (Journal{"B", "Take:3"}));
  EXPECT_FALSE(anim->isPlaying());
  EXPECT_FLOAT_EQ(obj->transform().localPosition().y, 4.0f);
  // Finishing puts the clip's own time back to 0 but leaves the transform at the last key, so time
  // and pose disagree from here on.
  EXPECT_FLOAT_EQ((*anim)["rise"].time, 0.0f);
  world.StepSeconds(1.0);
  EXPECT_TRUE(Take().empty());
}

// Speed turns negative while the clip time is still 0, and playback then begins at 2 s instead of
// ending at once.
TEST_F(AnimationPlayback, NegativeSpeedPlaysFromTheEndAndFiresEventsInReverseOnce) {
  anim->AddClip(Clip(kRise));
  anim->Play("rise");
  (*anim)["rise"].speed = -1;
  world.Step(1, 0.25f);
  // From the end: 2 s - 0.25 s of a 0..4 rise over 2 s.
  EXPECT_NEAR(obj->transform().localPosition().y, 3.5f, 1e-4f);
  // The step lands exactly on 1.75, where Take sits. An event met at the end of a step fires in
  // that step and must not fire again when the next one starts from there.
  EXPECT_EQ(Take(), (Journal{"Take:3"}));
  world.StepSeconds(2.0, 0.25f);
  EXPECT_EQ(Take(), (Journal{"B", "A"}));
  EXPECT_FALSE(anim->isPlaying());
  EXPECT_FLOAT_EQ(obj->transform().localPosition().y, 0.0f);
}

// A clip already under way keeps its time when the speed changes sign: 1.0 - 2 * 0.25 gives 0.5 s,
// and so y = 1.
TEST_F(AnimationPlayback, ReversingMidwayGoesBackFromWhereItIs) {
  anim->AddClip(Clip(kRise));
  anim->Play("rise");
  world.Step(4, 0.25f);  // at 1.0 s, "A" passed
  EXPECT_EQ(Take(), (Journal{"A"}));
  (*anim)["rise"].speed = -2;
  world.Step(1, 0.25f);  // back to 0.5: "A" is met again on the way back
  EXPECT_NEAR(obj->transform().localPosition().y, 1.0f, 1e-4f);
  EXPECT_EQ(Take(), (Journal{"A"}));
  EXPECT_TRUE(anim->isPlaying());
}

struct WrapCase {
  const char* wrap;
  float xAfter1_25;
  bool playingAfter1_25;
  int midEventsIn2_25;
  int endEventsIn2_25;
};

class AnimationWrap : public AnimationPlayback, public ::testing::WithParamInterface<WrapCase> {};

TEST_P(AnimationWrap, PoseAndEventCountsFollowTheWrapMode) {
  const WrapCase& c = GetParam();
  const std::string json = std::string(R"({"name": "slide", "length": 1, "wrap": ")") + c.wrap +
                           R"(", "curves": [{"property": "position.x", "keys": [[0, 0], [1, 1]]}],
      "events": [{"time": 0.5, "function": "Mid"}, {"time": 1, "function": "End"}]})";
  anim->AddClip(AnimationClip::FromJson(nlohmann::json::parse(json)));
  anim->Play("slide");
  world.Step(5, 0.25f);
  EXPECT_NEAR(obj->transform().localPosition().x, c.xAfter1_25, 1e-4f);
  EXPECT_EQ(anim->IsPlaying("slide"), c.playingAfter1_25);
  world.Step(4, 0.25f);
  const Journal j = Take();
  EXPECT_EQ(std::count(j.begin(), j.end(), "Mid"), c.midEventsIn2_25);
  EXPECT_EQ(std::count(j.begin(), j.end(), "End"), c.endEventsIn2_25);
}

// At 1.25 s a loop is back at 0.25, while pingPong is returning at 2 - 1.25 = 0.75. By 2.25 s the
// loop has met Mid at 0.5 and 1.5 and End at 1 and 2; pingPong turns at 1 and fires End once
// there. Both once and clampForever hold x at 1, but just the latter still counts as playing.
INSTANTIATE_TEST_SUITE_P(Modes, AnimationWrap,
                         ::testing::Values(WrapCase{"once", 1.0f, false, 1, 1},
                                           WrapCase{"loop", 0.25f, true, 2, 2},
                                           WrapCase{"pingPong", 0.75f, true, 2, 1},
                                           WrapCase{"clampForever", 1.0f, true, 1, 1}),
                         [](const auto& info) { return std::string(info.param.wrap); });

TEST_F(AnimationPlayback, BackwardLoopWrapsFromTheStartToTheEndFiringEventsInReverse) {
  anim->AddClip(Clip(R"({"name": "spin", "length": 1, "wrap": "loop",
      "curves": [{"property": "rotation.y", "keys": [[0, 0], [1, 90]]}],
      "events": [{"time": 0.25, "function": "A"}, {"time": 0.75, "function": "B"}]})"));
  anim->Play("spin");
  (*anim)["spin"].speed = -1;
  world.Step(6, 0.25f);  // 1.0 -> -0.5: passes 0.75, 0.25, then 0.75 of the next pass back
  EXPECT_EQ(Take(), (Journal{"B", "A", "B"}));
  EXPECT_NEAR(obj->transform().localEulerAngles().y, 45.0f, 1e-2f);
}

// Activity is held from key to key, not blended: a blend would give 0.5 at 0.25 s, where the flag
// is off, and 0.375 at 0.75 s, where it is on. The path must also find the flag while it is
// inactive, or the clip could not switch it on.
TEST_F(AnimationPlayback, ActivityKeysSwitchAChildOnAndOff) {
  GameObject* flag = world.Create("flag", world.Create("mast", obj));
  anim->AddClip(Clip(R"({"name": "wave", "length": 1,
      "curves": [{"path": "mast/flag", "property": "active", "keys": [[0, 0], [0.5, 1], [0.9, 0]]},
                 {"path": "mast", "property": "scale", "keys": [[0, [1, 1, 1]], [1, [2, 3, 4]]]}]})"));
  anim->Play("wave");
  world.Step(1, 0.25f);
  EXPECT_FALSE(flag->activeSelf());
  world.Step(2, 0.25f);
  EXPECT_TRUE(flag->activeSelf());
  world.Step(2, 0.25f);
  EXPECT_FALSE(flag->activeSelf());
  EXPECT_EQ(flag->parentObject()->transform().localScale(), Vector3(2, 3, 4));
}

TEST_F(AnimationPlayback, PlayingAnotherClipStopsTheFirstWhichThenStartsAfresh) {
  anim->AddClip(Clip(kRise));
  anim->AddClip(
      Clip(R"({"name": "dip", "length": 1, "curves": [{"property": "position.z", "keys": [[0, 0], [1, -1]]}],
      "events": [{"time": 0.1, "function": "C"}]})"));
  anim->Play("rise");
  world.Step(1, 0.25f);
  EXPECT_TRUE(anim->Play("dip"));
  EXPECT_FALSE(anim->IsPlaying("rise"));
  world.Step(2, 0.25f);
  EXPECT_EQ(Take(), (Journal{"C"}));  // "A" at 0.5 of rise never comes
  EXPECT_NEAR(obj->transform().localPosition().z, -0.5f, 1e-4f);
  anim->Play("rise");
  world.Step(1, 0.25f);
  // One step gives 0.25 s; had rise gone on from where it was stopped, it would stand at 0.5.
  EXPECT_NEAR((*anim)["rise"].time, 0.25f, 1e-5f);
  EXPECT_FALSE(anim->IsPlaying("dip"));
}

TEST_F(AnimationPlayback, AnEventThatStopsTheClipEndsTheStepThere) {
  anim->AddClip(
      Clip(R"({"name": "burst", "length": 1, "curves": [{"property": "position.x", "keys": [[0, 0], [1, 1]]}],
      "events": [{"time": 0.1, "function": "A"}, {"time": 0.2, "function": "B"}]})"));
  // Stop is called from inside event dispatch, so the component has to notice between events that
  // the clip has ended. Without that, B would fire in the same step.
  log->onCall = [this](EventLog&, const std::string& what) {
    if (what == "A") anim->Stop();
  };
  anim->Play("burst");
  world.Step(1, 0.3f);  // one frame over both events
  EXPECT_EQ(Take(), (Journal{"A"}));
  EXPECT_FALSE(anim->isPlaying());
}

TEST_F(AnimationPlayback, PlayAutomaticallyRestartsTheDefaultClipOnEveryActivation) {
  anim->AddClip(Clip(kRise));
  anim->AddClip(Clip(
      R"({"name": "dip", "length": 1, "curves": [{"property": "position.z", "keys": [[0, 0], [1, -1]]}]})"));
  anim->SetDefaultClip("dip");
  anim->playAutomatically = true;
  obj->SetActive(false);
  obj->SetActive(true);
  EXPECT_TRUE(anim->IsPlaying("dip"));
  world.Step(2, 0.25f);
  obj->SetActive(false);
  obj->SetActive(true);
  EXPECT_FLOAT_EQ((*anim)["dip"].time, 0.0f);
  EXPECT_FALSE(anim->IsPlaying("rise"));
}

TEST_F(AnimationPlayback, UnknownClipNamesWarnOnceAndChangeNothing) {
  anim->AddClip(Clip(kRise));
  EXPECT_FALSE(anim->Play("nothing"));
  EXPECT_FALSE(anim->Play("nothing"));
  (*anim)["ghost"].speed = -1;
  (*anim)["ghost"].speed = 2;
  int warnings = 0;
  for (const auto& line : world.log()) warnings += line.starts_with("warning: ") ? 1 : 0;
  // Four uses of unknown names give two warnings, one for each name. Indexing by an unknown name
  // still yields something whose speed can be set.
  EXPECT_EQ(warnings, 2);
  EXPECT_FALSE(anim->isPlaying());
}

TEST_F(AnimationPlayback, TimeScaleZeroHoldsTheClip) {
  anim->AddClip(Clip(kRise));
  anim->Play("rise");
  world.Step(2, 0.25f);
  // timeScale is static, so it is put back at the end; a failed EXPECT does not leave the
  // function, so that line still runs.
  Time::timeScale = 0;
  world.Step(10, 0.25f);
  EXPECT_NEAR((*anim)["rise"].time, 0.5f, 1e-5f);
  Time::timeScale = 1;
}

struct BadClip {
  const char* json;
  const char* where;
  const char* says;
};

class AnimationClipJson : public ::testing::TestWithParam<BadClip> {};

TEST_P(AnimationClipJson, BadClipsNameTheOffendingValue) {
  const BadClip& c = GetParam();
  try {
    AnimationClip::FromJson(nlohmann::json::parse(c.json));
    FAIL() << "accepted " << c.json;
  } catch (const FieldError& e) {
    EXPECT_EQ(e.where, c.where);
    EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
  }
}

// Indexes in a path count from 0: in the time order case the second key, at 0.5, comes before the
// first, at 1, so its time is /curves/0/keys/1/0. A missing function is placed at the event that
// lacks it.
INSTANTIATE_TEST_SUITE_P(
    Errors, AnimationClipJson,
    ::testing::Values(
        BadClip{R"({"name": "a", "curves": [{"property": "colour.r", "keys": [[0, 1]]}]})",
                "/curves/0/property", "unknown property 'colour.r'"},
        BadClip{R"({"name": "a", "curves": [{"property": "position.x", "keys": [[1, 0], [0.5, 1]]}]})",
                "/curves/0/keys/1/0", "time order"},
        BadClip{R"({"name": "a", "curves": [{"property": "scale", "keys": [[0, [1, 1]]]}]})",
                "/curves/0/keys/0/1", "[x, y, z]"},
        BadClip{R"({"name": "a", "wrap": "bounce"})", "/wrap", "unknown wrap mode 'bounce'"},
        BadClip{R"({"name": "a", "events": [{"time": 1}]})", "/events/0", "needs a \"function\""},
        BadClip{R"({"name": "a", "length": 1, "events": [{"time": 2, "function": "x"}]})", "/events/0",
                "outside the clip"},
        BadClip{R"({"length": 1})", "/name", "needs a \"name\""},
        BadClip{R"({"name": "a", "speed": 2})", "/speed", "unknown clip entry 'speed'"}));

TEST(AnimationClipJson, VectorCurvesSplitPerAxisAndLengthDefaultsToTheLastKeyOrEvent) {
  auto clip = AnimationClip::FromJson(nlohmann::json::parse(R"({"name": "turn",
      "curves": [{"path": "a/b", "property": "localEulerAngles", "keys": [[0, [0, 0, 0]], [1.5, [10, 20, 30]]]}],
      "events": [{"time": 2.5, "function": "done", "arg": "x"}]})"));
  // One vector curve becomes three in x, y, z order, so index 2 runs from 0 to 30 over 1.5 s and
  // gives 15 half way. The event at 2.5 is later than the last key and sets the length.
  ASSERT_EQ(clip->curves.size(), 3u);
  EXPECT_EQ(clip->curves[1].property, AnimatedProperty::RotationY);
  EXPECT_FLOAT_EQ(clip->curves[2].curve.Evaluate(0.75f), 15.0f);
  EXPECT_FLOAT_EQ(clip->length, 2.5f);
  auto again = AnimationClip::FromJson(clip->ToJson());
  EXPECT_EQ(again->curves.size(), 3u);
  EXPECT_EQ(std::get<std::string>(again->events[0].arg), "x");
}

}  // namespace
}  // namespace engine::test

/*
 * Plays scripted motions in small worlds and samples the moved object's pose at chosen times. The
 * table tests pass their rows to RunCase, which builds a fresh world, writes level and stage into
 * the shared GameManager, attaches the behaviour to a prop and steps from sample to sample. The
 * other tests set up their own worlds, because there a behaviour acts on other objects or is
 * called midway. Level, stage and component fields are set before the world first steps, since
 * behaviours choose their motion from them when they start.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/math/Quaternion.h"
#include "engine/testing/TestWorld.h"
#include "engine/tween/Tween.h"
#include "game/motion/FinishMove.h"
#include "game/motion/MOVETRYE.h"
#include "game/motion/animation_drop_garbage.h"
#include "game/motion/carmove2.h"
#include "game/motion/carsmove1.h"
#include "game/motion/cartrye.h"
#include "game/motion/dogdown.h"
#include "game/motion/dogmove.h"
#include "game/motion/jack.h"
#include "game/motion/jack1.h"
#include "game/motion/loadingrota.h"
#include "game/motion/loopro.h"
#include "game/motion/looproat.h"
#include "game/motion/looproat1.h"
#include "game/motion/move.h"
#include "game/motion/moveTOO.h"
#include "game/motion/updown.h"
#include "game/motion/walk.h"
#include "game/register.h"
#include "game/state/GameManager.h"

namespace game::test {
namespace {

using engine::GameObject;
using engine::Quaternion;
using engine::Vector3;

constexpr float kDt = 0.02f;

/// A sample of a prop's pose: at `time` seconds of play, the local position (or Euler angles when `angles`)
/// of the object named `what` is `expected`, on the axes that are not NaN.
struct Sample {
  // Counted from the creation of the world, not from the previous sample. Samples must be in
  // ascending order, because the runners step by the difference between neighbours.
  double time;
  Vector3 expected;
};

// One row of a table test: the state the behaviour starts from, how to attach it, and the poses
// expected over time.
struct MoverCase {
  const char* name;
  int level;
  int count;
  Vector3 startPosition;  // local position of the prop
  Vector3 startAngles;
  std::function<void(GameObject& prop, engine::TestWorld& world)> add;
  // Must not be null, as its first character is read to tell whether it is empty.
  const char* watched;  // the object whose pose is sampled; the prop itself when empty
  bool angles;
  std::vector<Sample> samples;
  // In degrees of rotation when `angles` is set, otherwise in units on each axis.
  float tolerance;
};

// Setup for behaviours tested with their default fields; those that need values bring their own
// lambda.
template <typename T>
std::function<void(GameObject&, engine::TestWorld&)> Add() {
  return [](GameObject& prop, engine::TestWorld&) { prop.AddComponent<T>(); };
}

/// A prop under a parent away from the origin, so that local and world space differ.
GameObject* MakeProp(engine::TestWorld& world, const MoverCase& c) {
  GameObject* parent = world.Create("Parent");
  // A mover that wrote (0, 2, 0) as a world position would show up here as local (-100, -48, 30),
  // far beyond any tolerance in the tables.
  parent->transform().SetLocalPosition({100, 50, -30});
  GameObject* prop = world.Create("Prop", parent);
  prop->transform().SetLocalPosition(c.startPosition);
  prop->transform().SetLocalEulerAngles(c.startAngles);
  return prop;
}

// ASSERT_NE returns from this function only, so a missing object ends its own case while the
// caller's loop goes on with the next.
void RunCase(const MoverCase& c) {
  SCOPED_TRACE(c.name);
  engine::TestWorld world(Register);
  // The manager is a singleton that outlives the world, so both values are written for every case
  // and before the behaviour is attached.
  GameManager::Instance().i_CurrentLevel = c.level;
  GameManager::Instance().count = c.count;
  GameObject* prop = MakeProp(world, c);
  c.add(*prop, world);
  double now = 0;
  for (const Sample& s : c.samples) {
    world.StepSeconds(s.time - now, kDt);
    now = s.time;
    GameObject* obj = c.watched[0] ? GameObject::Find(c.watched) : prop;
    ASSERT_NE(obj, nullptr);
    if (c.angles) {
      // Comparing rotations instead of Euler triples lets the tables give unwrapped angles: -385
      // is the same pose as -25, and -720 the same as 0. It also avoids trouble with different
      // triples that describe one rotation.
      const float off = Quaternion::Angle(obj->transform().localRotation(), Quaternion::Euler(s.expected));
      EXPECT_LT(off, c.tolerance) << "at " << s.time << " s";
    } else {
      const Vector3 p = obj->transform().localPosition();
      EXPECT_NEAR(p.x, s.expected.x, c.tolerance) << "x at " << s.time << " s";
      EXPECT_NEAR(p.y, s.expected.y, c.tolerance) << "y at " << s.time << " s";
      EXPECT_NEAR(p.z, s.expected.z, c.tolerance) << "z at " << s.time << " s";
    }
  }
}

// Times count from the first frame; a tween asked for in a behaviour's start takes its first step in the
// second frame, and each link of a chain loses about a frame, so samples sit away from the turning points.
TEST(Movers, ChainedPairsMoveBetweenTheirHeightsWithTheirPauses) {
  // Samples taken on a moving stretch also pin the speed: FinishMove is at -1.75 after about one
  // second and at -3.5 after two, so it covers 1.75 units a second before it returns to 0.
  const MoverCase cases[] = {
      {"loopro",
       1,
       1,
       {0, 9.12f, 0},
       {},
       Add<loopro>(),
       "",
       false,
       {{1.0, {0, 9.12f, 0}}, {3.0, {0, 11.08f, 0}}, {5.0, {0, 10.46f, 0}}, {6.5, {0, 9.12f, 0}}},
       0.1f},
      {"jack on level 3",
       3,
       1,
       {},
       {},
       Add<jack>(),
       "",
       false,
       {{0.3, {0, 0, 0}}, {0.6, {0, -0.24f, 0}}, {1.3, {0, -1.45f, 0}}},
       0.08f},
      {"jack elsewhere",
       5,
       1,
       {},
       {},
       Add<jack>(),
       "",
       false,
       {{0.3, {0, 0, 0}}, {1.3, {0, -1.4f, 0}}},
       0.08f},
      {"jack1 on level 7",
       7,
       1,
       {},
       {},
       Add<jack1>(),
       "",
       false,
       {{0.15, {0, 0, 0}}, {0.337, {0, 0.35f, 0}}, {0.88, {0, -0.2f, 0}}},
       0.08f},
      {"jack1 on level 6",
       6,
       1,
       {},
       {},
       Add<jack1>(),
       "",
       false,
       {{0.15, {0, 0, 0}}, {0.78, {0, -1.3f, 0}}},
       0.08f},
      {"jack1 elsewhere",
       1,
       1,
       {},
       {},
       Add<jack1>(),
       "",
       false,
       {{0.25, {0, 0, 0}}, {0.9, {0, -1.25f, 0}}},
       0.08f},
      {"FinishMove",
       1,
       1,
       {},
       {},
       Add<FinishMove>(),
       "",
       false,
       {{1.02, {-1.75f, 0, 0}}, {2.01, {-3.5f, 0, 0}}, {3.04, {0, 0, 0}}, {5.06, {0, 0, 0}}},
       0.1f},
  };
  for (const MoverCase& c : cases) RunCase(c);
}

TEST(Movers, OneShotMovesGoAtTheirSpeedOnTheLevelsTheyServe) {
  // Fraction of the path covered after two seconds at 1.5 units a second, which is 3 units. The
  // divisor is the path's length: (0, 0.07, -23) measures 23.0001 and (0, 1.93, -8) measures
  // 8.22951. For dogmove this gives about 0.365, so y 0.70 and z -2.92.
  const float dogShare = 3.0f / 23.0001f;
  const float dogMoveShare = 3.0f / 8.22951f;
  // Rows ending in "stays" use a tolerance of 1e-6, so even the tiny rise of updown, 0.00034,
  // would fail them.
  const MoverCase cases[] = {
      {"looproat1 lifts again and again",
       1,
       1,
       {},
       {},
       Add<looproat1>(),
       "",
       false,
       {{2.02, {0, 2, 0}}, {6.02, {0, 2, 0}}},
       0.05f},
      {"updown on level 2",
       2,
       1,
       {},
       {},
       Add<updown>(),
       "",
       false,
       {{0.07, {0, 0.00017f, 0}}, {1, {0, 0.00034f, 0}}},
       0.00003f},
      {"updown on level 11", 11, 1, {}, {}, Add<updown>(), "", false, {{1, {0, 0.00034f, 0}}}, 0.00001f},
      {"updown on level 4 stays", 4, 1, {}, {}, Add<updown>(), "", false, {{1, {0, 0, 0}}}, 1e-6f},
      {"walk on level 6", 6, 1, {}, {}, Add<walk>(), "", false, {{10.02, {0, 0, 10}}}, 0.05f},
      {"walk on level 1", 1, 1, {}, {}, Add<walk>(), "", false, {{5.02, {0, 0, 5}}}, 0.05f},
      {"walk on level 2 stays", 2, 1, {}, {}, Add<walk>(), "", false, {{5, {0, 0, 0}}}, 1e-6f},
      {"dogmove",
       1,
       1,
       {},
       {},
       Add<dogmove>(),
       "",
       false,
       {{2.02, {0, 1.93f * dogMoveShare, -8 * dogMoveShare}}},
       0.05f},
      {"dogdown",
       1,
       1,
       {},
       {},
       Add<dogdown>(),
       "",
       false,
       {{2.02, {0, 0.07f * dogShare, -23 * dogShare}}},
       0.05f},
  };
  for (const MoverCase& c : cases) RunCase(c);
}

TEST(Movers, SpinnersTurnAtTheirSpeedTheWayTheTargetAdjustmentSays) {
  // Turns 90 degrees at 45 a second after a one-second delay: still at 0.9 s, halfway at about 2 s
  // and finished by 4 s. The upper-case axis here and the lower-case one below are both expected
  // to work.
  auto tooBySpeed = [](GameObject& prop, engine::TestWorld&) {
    auto* m = prop.AddComponent<moveTOO>();
    m->axis = "Y";
    m->value = 90;
    m->timeOrSpeed = "speed";
    m->ThatValueTime = 45;
    m->delay = 1;
  };
  auto tooByTime = [](GameObject& prop, engine::TestWorld&) {
    auto* m = prop.AddComponent<moveTOO>();
    m->axis = "z";
    m->value = -60;
    m->timeOrSpeed = "time";
    m->ThatValueTime = 2;
  };
  // looproat turns 30 degrees a second, so 26 seconds make 780 degrees. That is 60 past its two
  // turns, which shows that the spin starts again.
  const MoverCase cases[] = {
      // 1080 from 0 is adjusted to 720: two turns in 24 s.
      {"looproat",
       1,
       1,
       {},
       {},
       Add<looproat>(),
       "",
       true,
       {{2.02, {60, 0, 0}}, {10.02, {300, 0, 0}}, {26.02, {60, 0, 0}}},
       0.5f},
      // -1080 from 0 becomes -720.
      {"MOVETRYE",
       1,
       1,
       {},
       {},
       Add<MOVETRYE>(),
       "",
       true,
       {{1.02, {-35, 0, 0}}, {11.02, {-385, 0, 0}}},
       0.5f},
      {"cartrye", 1, 1, {}, {}, Add<cartrye>(), "", true, {{0.12, {-30, 0, 0}}, {2.42, {-720, 0, 0}}}, 0.5f},
      {"loadingrota", 1, 1, {}, {}, Add<loadingrota>(), "", true, {{0.32, {0, 0, -30}}}, 0.5f},
      {"moveTOO by speed",
       1,
       1,
       {},
       {},
       tooBySpeed,
       "",
       true,
       {{0.9, {0, 0, 0}}, {2.02, {0, 45, 0}}, {4, {0, 90, 0}}},
       0.5f},
      {"moveTOO by time", 1, 1, {}, {}, tooByTime, "", true, {{1.02, {0, 0, -30}}, {3, {0, 0, -60}}}, 0.5f},
  };
  for (const MoverCase& c : cases) RunCase(c);
}

TEST(Movers, LooproatSwingsOnlyWhenItsPairIsCalled) {
  engine::TestWorld world(Register);
  GameObject* prop = world.Create("Prop");
  auto* spinner = prop->AddComponent<looproat>();
  // Lets the endless spin begin first, so that the call below has something to replace.
  world.Step(1, kDt);
  spinner->startMoving();  // replaces the endless spin once its pause is over
  world.StepSeconds(0.3, kDt);
  EXPECT_GT(prop->transform().localEulerAngles().x, 1) << "still spinning during the pause";
  auto offFrom = [&](float x) {
    return Quaternion::Angle(prop->transform().localRotation(), Quaternion::Euler(x, 0, 0));
  };
  // At -20 after about 1.2 s, down to -70 by 2.1 s, a half-second rest, back up, and so on.
  world.StepSeconds(1.34, kDt);
  // About 1.64 s after the call, 0.44 s into the 0.9 s swing from -20 to -70, which puts the prop
  // near -45.
  EXPECT_LT(offFrom(-45.3f), 3) << "on the way down";
  world.StepSeconds(0.69, kDt);
  EXPECT_LT(offFrom(-70), 1) << "resting at the bottom";
  world.StepSeconds(1.65, kDt);
  // -45 is the middle of the swing, and a margin of 20 leaves out both ends, -20 and -70.
  EXPECT_LT(offFrom(-45), 20) << "between its two angles again";
  world.StepSeconds(0.75, kDt);
  EXPECT_LT(offFrom(-70), 1);
}

TEST(Movers, LaneCarsAndArrowsAskedEveryFrameRunOneTween) {
  struct LaneCase {
    const char* name;
    int level;
    const char* object;
    std::function<void(GameObject&)> add;
    // Only z is compared for these objects.
    std::vector<Sample> samples;
  };
  const LaneCase cases[] = {
      {"arrow1 on level 1",
       1,
       "arrow1",
       [](GameObject& o) { o.AddComponent<move>(); },
       {{0.52, {0, 0, -90}}, {1.02, {0, 0, -180}}, {1.52, {0, 0, -90}}, {2.02, {0, 0, 0}}}},
      {"arrow2 on level 2",
       2,
       "arrow2",
       [](GameObject& o) { o.AddComponent<move>(); },
       {{0.52, {0, 0, 49.5f}}}},
      {"arrow3 on level 3",
       3,
       "arrow3",
       [](GameObject& o) { o.AddComponent<move>(); },
       {{0.52, {0, 0, -207.5f}}}},
      {"arrow1 on level 4 stays",
       4,
       "arrow1",
       [](GameObject& o) { o.AddComponent<move>(); },
       {{0.52, {0, 0, 0}}}},
      {"Car_7",
       1,
       "Car_7",
       [](GameObject& o) { o.AddComponent<carmove2>(); },
       {{5.02, {0, 0, 42}}, {30.02, {0, 0, 42}}}},
      {"Car_6", 1, "Car_6", [](GameObject& o) { o.AddComponent<carsmove1>(); }, {{3.02, {0, 0, 92.1f}}}},
  };
  for (const LaneCase& c : cases) {
    SCOPED_TRACE(c.name);
    engine::TestWorld world(Register);
    GameManager::Instance().i_CurrentLevel = c.level;
    GameObject* driver = world.Create("Driver");
    c.add(*driver);
    // The behaviour sits on Driver and reaches its target by name. The lane's offset of 10 on z
    // would expose a target moved in world space.
    GameObject* lane = world.Create("Lane");
    lane->transform().SetLocalPosition({10, 0, 10});
    GameObject* target = world.Create(c.object, lane);
    double now = 0;
    for (const Sample& s : c.samples) {
      world.StepSeconds(s.time - now, kDt);
      now = s.time;
      EXPECT_NEAR(target->transform().localPosition().z, s.expected.z, 0.2f) << "at " << s.time << " s";
      // The request of this frame waits for its first step; it is dropped then and no tween piles up.
      EXPECT_LE(engine::Tween::Count(target), 2);
    }
  }
}

TEST(Movers, AMissingLaneCarIsSkippedUntilItAppears) {
  engine::TestWorld world(Register);
  world.Create("Driver")->AddComponent<carsmove1>();
  world.StepSeconds(1, kDt);
  GameObject* car = world.Create("Car_6");
  world.StepSeconds(1.52, kDt);
  // The full run is 460.5 units in 15 s, so 1.5 s gives about 46. Had the time without a car
  // counted, it would be near 77.
  EXPECT_NEAR(car->transform().localPosition().z, 460.5f * 1.5f / 15, 0.5f);
}

TEST(Movers, DogsArePlacedOnlyInTheSecondStage) {
  for (const int count : {1, 2}) {
    SCOPED_TRACE(count);
    engine::TestWorld world(Register);
    GameManager::Instance().count = count;
    GameObject* dog = world.Create("Dog");
    GameObject* dog1 = world.Create("Dog1");
    // A starting place unlike either target, so a dog that was left alone can be told from one
    // that was placed.
    dog->transform().SetLocalPosition({7, 7, 7});
    dog1->transform().SetLocalPosition({7, 7, 7});
    GameObject* runner = world.Create("Runner");
    auto* d = runner->AddComponent<dogdown>();
    d->dog = dog;
    d->dog1 = dog1;
    world.StepSeconds(1.02, kDt);
    const Vector3 expected = count == 2 ? Vector3{2.63f, 2, -10} : Vector3{7, 7, 7};
    EXPECT_NEAR(dog->transform().localPosition().y, expected.y, 1e-4);
    EXPECT_NEAR(dog->transform().localPosition().z, expected.z, 1e-4);
    if (count == 2) {
      EXPECT_NEAR(dog1->transform().localPosition().z, -3.67f, 1e-4);
      EXPECT_LT(Quaternion::Angle(dog1->transform().localRotation(), Quaternion::Euler(-1.5f, 180, 0)), 0.1f);
    }
    EXPECT_NEAR(runner->transform().localPosition().z, -1.5f, 0.05f) << "its own move starts either way";
  }
}

TEST(Movers, TheLadyComesOutOnLevelTenOnly) {
  // Level 6 is one on which walk does move its object, so the second pass shows that walking alone
  // does not bring the lady out.
  for (const int level : {10, 6}) {
    engine::TestWorld world(Register);
    GameManager::Instance().i_CurrentLevel = level;
    GameObject* lady = world.Create("Lady");
    lady->SetActive(false);
    world.Create("Walker")->AddComponent<walk>()->lady = lady;
    world.Step(2, kDt);
    EXPECT_EQ(lady->activeSelf(), level == 10) << level;
  }
}

TEST(Movers, TheBinOpensItsLidsOneAfterTheOther) {
  engine::TestWorld world(Register);
  // The bin is given no references; it has to find both lids by these names.
  GameObject* lid1 = world.Create("dhakan1");
  GameObject* lid2 = world.Create("dhakan2");
  world.Create("Bin")->AddComponent<animation_drop_garbage>();
  world.StepSeconds(2.62, kDt);
  EXPECT_LT(Quaternion::Angle(lid1->transform().localRotation(), Quaternion::Euler(-96.5f, 0, 0)), 0.5f);
  EXPECT_LT(Quaternion::Angle(lid2->transform().localRotation(), Quaternion::Euler(90, 0, 0)), 0.1f)
      << "the second lid waits for the first";
  world.StepSeconds(2.6, kDt);
  EXPECT_LT(Quaternion::Angle(lid1->transform().localRotation(), Quaternion::Euler(-103, 0, 0)), 0.1f);
  // From 90 the target -161 is adjusted to 199: the lid swings up through the top.
  world.StepSeconds(3.14, kDt);
  // The swing covers 109 degrees, from 90 to 199, and is a little over half done: 90 + 56.7 =
  // 146.7. Turning straight down to -161 would put the lid near -40 by now, so this sample settles
  // the direction, which the end pose cannot.
  EXPECT_LT(Quaternion::Angle(lid2->transform().localRotation(), Quaternion::Euler(146.7f, 0, 0)), 1.0f);
  world.StepSeconds(4, kDt);
  EXPECT_LT(Quaternion::Angle(lid2->transform().localRotation(), Quaternion::Euler(-161, 0, 0)), 0.1f);
  EXPECT_EQ(engine::Tween::Count(lid1) + engine::Tween::Count(lid2), 0) << "the sequence ends";
}

}  // namespace
}  // namespace game::test

/*
 * Runs the game's turning, facing and collider-fitting components in a headless-style world and
 * checks the resulting transforms, tweens, components and log lines. A test builds objects, adds
 * the component under test, steps frames and compares with an earlier reading or a value worked
 * out by hand. The first steps let a component start, so baselines are read after them. Tests that
 * loop over several cases destroy their objects and step once more, so that one case does not meet
 * the leftovers of another.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/Time.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Animation.h"
#include "engine/render/Animator.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/testing/TestWorld.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenHandle.h"
#include "engine/vehicles/CarController.h"
#include "game/motion/IntelliderCircle.h"
#include "game/motion/IntelliderCovenx.h"
#include "game/motion/Look_AtRight.h"
#include "game/motion/LoopRotate.h"
#include "game/motion/LoopRotateZee.h"
#include "game/motion/LoopRotate_X.h"
#include "game/motion/Rotate.h"
#include "game/motion/Rotation.h"
#include "game/motion/StopRotation.h"
#include "game/motion/Testscript.h"
#include "game/motion/boas.h"
#include "game/motion/lookat.h"
#include "game/motion/mesher.h"
#include "game/motion/poistion.h"
#include "game/motion/rotate.h"
#include "game/register.h"

namespace game::test {
namespace {

using engine::GameObject;
using engine::Quaternion;
using engine::Vector3;

// Frame length for tests that count time: 30 steps of it make half a second, 60 a full one.
constexpr float kDt = 1.0f / 60.0f;

// Compares whole rotations by the angle between them, so neither the axis nor a wrap of Euler
// angles from 360 to 0 matters.
float DegreesBetween(const Quaternion& a, const Quaternion& b) {
  return Quaternion::Angle(a, b);
}

class Rotators : public ::testing::Test {
 protected:
  engine::TestWorld world{Register};
};

// The rate times the cycle gives whole turns: 100 x 7.2 and 50 x 14.4 are both 720 degrees, and
// 200 x 538.2 is 107640, which is 108000 less one turn of 360. A loop therefore ends in the
// orientation it began with.
struct SpinCase {
  const char* name;
  std::function<void(GameObject*)> add;
  Vector3 axis;
  float degreesPerSecond;
  double cycleSeconds;  // a target several turns away is taken one turn short of it
};

// Checks both the motion seen on the transform and the duration held by the running tween; a short
// sample of the motion alone could not tell how long the cycle is.
TEST_F(Rotators, TweenedSpinsTurnTheirAxisAtTheirRateAndLoop) {
  const SpinCase cases[] = {
      {"LoopRotate", [](GameObject* o) { o->AddComponent<LoopRotate>(); }, Vector3::up(), 100, 7.2},
      {"LoopRotateZee", [](GameObject* o) { o->AddComponent<LoopRotateZee>(); }, Vector3::right(), 50, 14.4},
      {"LoopRotate_X at speed 5", [](GameObject* o) { o->AddComponent<LoopRotate_X>()->speed = 5; },
       Vector3::right(), 200, 538.2},
  };
  for (const SpinCase& c : cases) {
    SCOPED_TRACE(c.name);
    GameObject* parent = world.Create("Mount");
    parent->transform().SetLocalEulerAngles(
        {0, 90, 0});  // the spin is local: the parent's turn stays out of it
    GameObject* o = world.Create(c.name, parent);
    c.add(o);
    world.Step(2, kDt);  // Start, then the tween's first step
    const Quaternion start = o->transform().localRotation();
    world.Step(30, kDt);
    // Half a second of turning: 50 degrees for LoopRotate, 25 for LoopRotateZee, 100 for
    // LoopRotate_X. Multiplying on the right of the start applies the turn about the object's own
    // axis.
    const Quaternion expected = start * Quaternion::AngleAxis(c.degreesPerSecond * 0.5f, c.axis);
    EXPECT_LT(DegreesBetween(o->transform().localRotation(), expected), 0.5f);
    const engine::TweenHandle spin = engine::Tween::Running(o, engine::TweenKind::Rotate);
    // Stops here if no rotation tween runs on the object, since the duration below would mean
    // nothing.
    ASSERT_TRUE(spin.valid());
    EXPECT_NEAR(spin.duration(), c.cycleSeconds, 1e-3);
    engine::Destroy(parent);
    world.Step();
  }
}

// Samples the speeds that select a different spin duration. The crank rests at 0.2, and the
// duration does not simply shrink as speed grows: 10, 20 and 35 expect the fast one, 15 the middle
// one.
TEST_F(Rotators, CrankFollowsTheBikeSpeed) {
  struct Case {
    float speed;
    bool turns;
    double cycleSeconds;  // of the 108000-degree spin
  };
  const Case cases[] = {
      {0.2f, false, 0},
      {5, true, 538.2},
      {10, true, LoopRotate_X::kFastDuration},
      {15, true, LoopRotate_X::kMiddleDuration},
      {20, true, LoopRotate_X::kFastDuration},
      {35, true, LoopRotate_X::kFastDuration},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.speed);
    GameObject* o = world.Create("Crank");
    o->AddComponent<LoopRotate_X>()->speed = c.speed;
    world.Step(2, kDt);
    const Quaternion before = o->transform().localRotation();
    world.Step(15, kDt);
    const float turned = DegreesBetween(o->transform().localRotation(), before);
    if (c.turns) {
      // The sample lasts a quarter of a second. At speed 5 the spin makes 200 degrees a second, so
      // about 50 degrees are expected, well over the limit.
      EXPECT_GT(turned, 30);
      EXPECT_NEAR(engine::Tween::Running(o, engine::TweenKind::Rotate).duration(), c.cycleSeconds, 1e-3);
    } else {
      EXPECT_LT(turned, 1e-3f);  // held from the start, the spin never even starts
    }
    engine::Destroy(o);
    world.Step();
  }
}

// Stopping and restarting differ in timing: the hold must be in force after one frame, while the
// release waits for a periodic check.
TEST_F(Rotators, CrankStopsWhenTheBikeStopsAndGoesOnWhenItRidesAgain) {
  GameObject* o = world.Create("Crank");
  auto* crank = o->AddComponent<LoopRotate_X>();
  crank->speed = 12;
  world.Step(30, kDt);
  crank->speed = 0;
  world.Step();
  const Quaternion held = o->transform().localRotation();
  world.Step(60, kDt);
  EXPECT_LT(DegreesBetween(o->transform().localRotation(), held), 1e-3f);
  crank->speed = 12;
  // One second leaves at least half a second of spinning even if the check comes as late as it
  // can.
  world.Step(60, kDt);  // the next half-second check lets it go
  EXPECT_GT(DegreesBetween(o->transform().localRotation(), held), 100);
}

// Halving the time scale separates the two kinds of spin: those driven by game time cover half the
// angle, the one driven by frames is unaffected.
TEST_F(Rotators, PerFrameSpinsTurnByGameTimeAndTheBadgeByFrames) {
  GameObject* a = world.Create("Windmill");
  a->AddComponent<Rotate>();
  GameObject* b = world.Create("Top");
  b->AddComponent<StopRotation>();
  GameObject* c = world.Create("Badge");
  c->transform().SetLocalEulerAngles({0, 30, 0});
  c->AddComponent<rotate>();
  world.Step();  // Start and a first turn
  const float a0 = a->transform().eulerAngles().y, b0 = b->transform().eulerAngles().y;
  const float c0 = c->transform().localEulerAngles().z;
  engine::Time::timeScale = 0.5f;
  world.Step(60, kDt);  // half a second of game time
  // The scale is a static of Time and not part of this world, so it is put back as soon as the
  // slowed frames are done.
  engine::Time::timeScale = 1;
  EXPECT_NEAR(a->transform().eulerAngles().y - a0, 18, 0.05);  // 0.1 turns a second by default
  // 90 degrees in half a second of game time, a rate of 180 a second.
  EXPECT_NEAR(b->transform().eulerAngles().y - b0, 90, 0.05);
  // The badge counts frames, not time: two degrees each of the sixty, about its own z only.
  EXPECT_NEAR(c->transform().localEulerAngles().z - c0, 120, 0.05);
  // The 30 degree yaw set at the start must survive, which shows that the turn is made about the
  // local z and not the world's.
  EXPECT_NEAR(c->transform().localEulerAngles().y, 30, 0.05);
  EXPECT_NEAR(c->transform().localEulerAngles().x, 0, 0.05);
}

// The first frame only tips the object to 5 degrees. The 61 frames after it take off about 20.3,
// giving -15.3, which reads as 344.7 and lies within the half degree allowed round 345.
TEST_F(Rotators, RotationTipsThenWindsDownAboutTheWorldZ) {
  GameObject* o = world.Create("Sign");
  o->AddComponent<Rotation>();
  world.Step();
  EXPECT_NEAR(o->transform().eulerAngles().z, 5, 1e-3);
  world.Step(61, kDt);
  EXPECT_NEAR(o->transform().eulerAngles().z, 345, 0.5);  // 20 degrees a second the negative way
}

// Both components must keep facing the target while moving sideways, which together makes a circle
// round it.
TEST_F(Rotators, SidewaysFacersCircleTheirTarget) {
  for (int kind = 0; kind < 2; ++kind) {
    SCOPED_TRACE(kind == 0 ? "lookat" : "Look_AtRight");
    GameObject* target = world.Create("Buoy");
    target->transform().SetPosition({0, 0, 0});
    GameObject* o = world.Create("Gull");
    o->transform().SetPosition({10, 0, 0});
    if (kind == 0) {
      auto* l = o->AddComponent<lookat>();
      l->target = target;
      l->speed = 5;
    } else {
      o->AddComponent<Look_AtRight>()->mainTarget = target;  // 5 by default
    }
    world.Step(121, kDt);
    const Vector3 at = o->transform().position();
    EXPECT_NEAR(at.magnitude(), 10, 1.5f);  // stays round the target
    // The object starts on the x axis with z at 0. At a radius of 10, a z beyond 5 either way
    // means more than 30 degrees of the circle are behind it; the sign is left open, so the
    // direction does not matter.
    EXPECT_GT(std::fabs(at.z), 5);          // and has gone a good way round
    const Vector3 facing = o->transform().forward();
    EXPECT_NEAR(Vector3::Dot(facing, (target->transform().position() - at).normalized()), 1, 1e-3);
    engine::Destroy(o);
    engine::Destroy(target);
    world.Step();
  }
}

TEST_F(Rotators, WakeShowsFromThreeKilometresAnHour) {
  GameObject* car = world.Create("Jetski");
  auto* body = car->AddComponent<engine::Rigidbody>();
  // Gravity and the controller are switched off so that the velocity set by the test is the only
  // thing moving the body.
  body->SetUseGravity(false);
  car->AddComponent<engine::BoxCollider>();
  car->AddComponent<engine::CarController>()->SetEnabled(false);
  GameObject* wake = world.Create("Wake");
  auto* b = world.Create("WakeSwitch")->AddComponent<boas>();
  b->part = wake;
  b->car = car;
  // The limit itself counts as shown. The last row returns below it after 40, to check that the
  // wake is hidden again and not merely shown once.
  const struct {
    float kmh;
    bool shown;
  } cases[] = {{0, false}, {2.9f, false}, {3, true}, {40, true}, {2.9f, false}};
  for (const auto& c : cases) {
    // Dividing by 3.6 turns kilometres an hour into metres a second: 3 becomes about 0.83.
    body->SetVelocity(Vector3::forward() * (c.kmh / 3.6f));
    world.Step();
    EXPECT_EQ(wake->activeSelf(), c.shown) << c.kmh;
  }
}

// Both light-facing colliders, the round and the convex one, behave alike.
TEST_F(Rotators, LightFacingColliderPointsUpAtTheLightAndWarnsWhenEitherIsMissing) {
  // Counts the log lines holding the fragment. The log keeps growing through the test, so the
  // checks compare counts taken before and after a step.
  const auto logged = [&](std::string_view fragment) {
    int n = 0;
    for (const auto& line : world.log()) n += line.find(fragment) != std::string::npos;
    return n;
  };
  const std::function<void(GameObject*)> kinds[] = {
      [](GameObject* o) { o->AddComponent<IntelliderCircle>(); },
      [](GameObject* o) { o->AddComponent<IntelliderCovenx>(); }};
  for (const auto& add : kinds) {
    GameObject* o = world.Create("Lamp");
    o->transform().SetPosition({0, 5, 0});
    GameObject* collider = world.Create("collider", o);
    add(o);
    const int lightWarnings = logged("2DLight");
    world.Step();
    EXPECT_GT(logged("2DLight"), lightWarnings);

    // The light appears only after the component has started and already warned, so it must be
    // looked up again later.
    GameObject* light = world.Create("2DLight");
    light->transform().SetPosition({10, 5, 0});
    world.Step();
    // From the lamp at (0, 5, 0) to the light at (10, 5, 0) is straight along +x, so the child's
    // up axis must be the world's right.
    EXPECT_NEAR(Vector3::Dot(collider->transform().up(), Vector3::right()), 1, 1e-4);
    light->transform().SetPosition({0, 5, -10});  // followed every frame
    world.Step();
    EXPECT_NEAR(Vector3::Dot(collider->transform().up(), Vector3::back()), 1, 1e-4);

    // This object has no child named "collider", although the light is there, which isolates the
    // second warning.
    GameObject* bare = world.Create("Post");
    add(bare);
    const int colliderWarnings = logged("NOT Collider Found");
    world.Step(3);
    EXPECT_GE(logged("NOT Collider Found") - colliderWarnings, 3);  // every frame, and nothing worse
    // The light has to go too, or the second kind would find it at once and never give the
    // missing-light warning.
    for (GameObject* made : {o, light, bare}) engine::Destroy(made);
    world.Step();
  }
}

// The walk covers the root and nested children in order and ends at the marker, which is not
// counted. Drawn objects without a collider gain a mesh collider, an existing collider is kept,
// and animation components are removed.
TEST_F(Rotators, MesherGivesDrawnObjectsCollidersUpToTheMarker) {
  auto drawn = [&](const char* name, GameObject* parent) {
    GameObject* o = world.Create(name, parent);
    o->AddComponent<engine::MeshFilter>()->mesh = engine::Mesh::Primitive(engine::PrimitiveType::Cube);
    o->AddComponent<engine::MeshRenderer>();
    return o;
  };
  GameObject* root = world.Create("Town");
  GameObject* house = drawn("House", root);
  house->AddComponent<engine::Animation>();
  // Nested under House rather than Town, so the walk must go deeper than the root's direct
  // children.
  GameObject* shed = drawn("Shed", house);
  GameObject* wall = drawn("Wall", root);
  auto* box = wall->AddComponent<engine::BoxCollider>();
  wall->AddComponent<engine::Animator>();
  GameObject* empty = world.Create("Empty", root);
  // Creation order matters: the marker stands after Empty and before AfterMarker, so only the
  // latter is left out.
  world.Create(std::string(mesher::kStopAt), root);
  GameObject* after = drawn("AfterMarker", root);
  auto* m = world.Create("Prep")->AddComponent<mesher>();
  m->XXX = root;
  world.Step(2);
  EXPECT_EQ(m->count_objects, 5);  // Town, House, Shed, Wall, Empty
  EXPECT_NE(house->GetComponent<engine::MeshCollider>(), nullptr);
  EXPECT_GT(house->GetComponent<engine::MeshCollider>()->triangleCount(), 0);
  EXPECT_NE(shed->GetComponent<engine::MeshCollider>(), nullptr);
  EXPECT_EQ(house->GetComponent<engine::Animation>(), nullptr);
  EXPECT_EQ(wall->GetComponent<engine::MeshCollider>(), nullptr);
  EXPECT_EQ(wall->GetComponent<engine::BoxCollider>(), box);
  EXPECT_EQ(wall->GetComponent<engine::Animator>(), nullptr);
  EXPECT_EQ(empty->GetComponent<engine::MeshCollider>(), nullptr);
  EXPECT_EQ(after->GetComponent<engine::MeshCollider>(), nullptr);
  EXPECT_TRUE(world.Logged("5"));
}

TEST_F(Rotators, SamplersAndStandingAnimator) {
  GameObject* player = world.Create("Rider");
  player->transform().SetRotation(Quaternion::Euler(30, 0, 0));
  auto* p = world.Create("Sampler")->AddComponent<poistion>();
  p->player = player;
  GameObject* runner = world.Create("Runner");
  auto* animator = runner->AddComponent<engine::Animator>();
  // The parameter starts at 1, so reading false after the step proves that the component cleared
  // it.
  animator->AddParameter("Runing", engine::AnimatorParameterType::Bool, 1);
  auto* t = runner->AddComponent<Testscript>();
  world.Step();
  EXPECT_NEAR(p->xeuler, player->transform().rotation().x, 1e-6);
  // Despite its name, xeuler holds the x component of the quaternion: for a 30 degree pitch that
  // is sin(15°), about 0.26, not 30.
  EXPECT_GT(p->xeuler, 0.2f);
  EXPECT_EQ(t->anim.get(), animator);
  EXPECT_FALSE(animator->GetBool("Runing"));
}

}  // namespace
}  // namespace game::test

/*
 * Checks the ways a level is lost: crashes that use up the lives, target craft, the head, the
 * road, traffic, fire, the rammer, a wearing-down rider and a chaser. The tests mostly call the
 * collision and trigger handlers directly and then step the world to let delayed endings run out.
 * The outcome is read from the shared game state and from the number of dialogs opened, counted
 * through "LevelFailed" events. Delays are checked from both sides, with one wait just short of
 * the moment and another just past it.
 */
#include <functional>

#include "HazardFixture.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/SpriteButton.h"
#include "engine/vehicles/CarAI.h"
#include "engine/vehicles/CarController.h"
#include "engine/vehicles/FollowCamera.h"
#include "game/missions/PlayerHealth.h"
#include "game/missions/attack.h"
#include "game/missions/damager.h"
#include "game/missions/fires.h"
#include "game/missions/gameover.h"
#include "game/missions/gameoverTrigger.h"

namespace game::test {
namespace {

class Failure : public Hazards {
 public:
  // Fills in all of the `gameover` references before the single step, so the component takes its
  // first step fully wired. The first entry of `lives` is the bar that shrinks; the second is a
  // plain object that is only hidden at the end.
  void StartWithLives(int level = 1) {
    Start(level);
    livesBar = Bar("LivesBar");
    second = world.Create("LivesCount");
    spark = world.Create("Spark");
    spark->SetActive(false);
    over = ById("ship")->AddComponent<gameover>();
    over->lives = {livesBar, second};
    over->particels = spark;
    over->controls = {ById("c0"), ById("c1"), ById("c2"), ById("c3")};
    over->timer = ById("timerText");
    over->cambtn = ById("cambtn");
    over->cam1 = ById("followCam");
    over->refres = ById("bar");
    world.Step(1, kDt);
  }
  // Makes a new object for every call and passes the contact straight to the handler, so no
  // physics step is needed. Tag and name are separate because `gameover` looks at both.
  void Crash(const std::string& tag, const std::string& name = "Rock") {
    engine::Collider& rock = Thing(name, tag);
    over->OnCollisionEnter(Touch(rock));
  }
  bool PauseButtonOn() { return Obj("PauseBtn")->GetComponent<engine::SpriteButton>()->enabled(); }

  GameObject* livesBar = nullptr;
  GameObject* second = nullptr;
  GameObject* spark = nullptr;
  gameover* over = nullptr;
};

// Each crash takes 0.333 of the bar at once, giving 0.667, 0.334 and 0.001, but the life itself
// goes only when the grace of about four seconds is over. The last life is the exception and goes
// immediately.
TEST_F(Failure, EachCrashCostsALifeAfterItsGraceAndTheThirdEndsTheLevel) {
  StartWithLives();
  ASSERT_EQ(state().lives, 3);
  Crash("Hadler");
  EXPECT_NEAR(Width(livesBar), 0.667f, 1e-4);
  EXPECT_TRUE(state().collision);
  EXPECT_EQ(state().lives, 3) << "the life goes when the grace is over";
  // 2 s and then 2.05 s make 4.05 s, just past the grace. The crash in between must neither cost
  // anything nor start the grace afresh, or the life would still be there at the check below.
  world.StepSeconds(2, kDt);
  Crash("terrain");  // inside the grace: free
  EXPECT_NEAR(Width(livesBar), 0.667f, 1e-4);
  world.StepSeconds(2.05, kDt);
  EXPECT_EQ(state().lives, 2);
  EXPECT_FALSE(state().collision);
  Crash("terrain");
  world.StepSeconds(4.05, kDt);
  EXPECT_EQ(state().lives, 1);
  EXPECT_NEAR(Width(livesBar), 0.334f, 1e-4);
  Crash("Hadler");
  EXPECT_EQ(state().lives, 0) << "the last life goes at once";
  EXPECT_NEAR(Width(livesBar), 0.001f, 1e-4);
  world.Step(1, kDt);
  // The next step moves `lives` from 0 to -1, which keeps later steps from scheduling the end
  // again.
  EXPECT_EQ(state().lives, -1) << "the end is scheduled once";
  world.StepSeconds(0.7, kDt);
  EXPECT_EQ(DialogsOpened(), 0);
  world.StepSeconds(0.1, kDt);
  EXPECT_EQ(DialogsOpened(), 1);
  EXPECT_TRUE(state().gameover);
  EXPECT_EQ(state().popcheck, 1);
  EXPECT_FALSE(second->activeSelf());
  EXPECT_EQ(ScaleOf("c3"), 0);
  Crash("Hadler");
  world.StepSeconds(5, kDt);
  EXPECT_EQ(DialogsOpened(), 1) << "a decided level takes no more hits";
}

TEST_F(Failure, OnlyObstaclesAndTerrainCostLivesAndOnlyTerrainByNameHidesTheSpark) {
  struct Case {
    const char* tag;
    const char* name;
    bool costs;
    bool spark;
  };
  // Cost goes by tag and the spark by name: a "terrain" body called "Bank" costs a life and
  // sparks, one called "Terrain" costs a life without a spark, and an untagged "Terrain" only
  // hides the spark.
  const Case cases[] = {
      {"Hadler", "Rock", true, true},      {"terrain", "Bank", true, true},
      {"terrain", "Terrain", true, false}, {"Untagged", "Terrain", false, false},
      {"enemy1", "Raider", false, true},   {"Untagged", "Buoy", false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.tag) + " " + c.name);
    Restart(1);
    GameObject* bar = world.Create("LivesBar");
    bar->AddComponent<engine::ClippedSprite>();
    GameObject* sparkObj = world.Create("Spark");
    // The spark starts in the opposite state to the one expected, so the check passes only if the
    // handler really sets it.
    sparkObj->SetActive(!c.spark);
    auto* g = engine::SceneManager::Current()->FindById("ship")->AddComponent<gameover>();
    g->lives = {bar};
    g->particels = sparkObj;
    GameObject* other = world.Create(c.name);
    other->SetTag(c.tag);
    g->OnCollisionEnter(Touch(*other->AddComponent<engine::BoxCollider>()));
    EXPECT_EQ(sparkObj->activeSelf(), c.spark);
    EXPECT_EQ(GameManager::Instance().collision, c.costs);
    EXPECT_NEAR(bar->GetComponent<engine::ClippedSprite>()->clipRect.width, c.costs ? 0.667f : 1, 1e-4);
  }
}

TEST_F(Failure, RammingATargetCraftEndsTheLevelAndProjectileIgnoresTheLatch) {
  StartWithLives();
  // A `popcheck` of 1 marks the level as already decided. "Projectile1" is dropped by it, while
  // "Projectile" goes through and opens the dialog in the same call.
  state().popcheck = 1;
  Crash("Projectile1", "Target1");
  EXPECT_EQ(DialogsOpened(), 0) << "Projectile1 respects a decided level";
  EXPECT_FALSE(state().falling);
  Crash("Projectile", "Target");
  EXPECT_TRUE(state().falling);
  EXPECT_TRUE(state().gameover);
  EXPECT_EQ(DialogsOpened(), 1);
  EXPECT_FALSE(ById("timerText")->GetComponent<engine::AudioSource>()->isPlaying());
}

TEST_F(Failure, TheHeadEndsTheLevelAtAnyTouch) {
  StartWithLives();
  // The tag goes on the ship itself, not on what it hits: as "Head" it loses to an untagged body
  // that would otherwise cost nothing.
  ById("ship")->SetTag("Head");
  Crash("Untagged", "Branch");
  EXPECT_TRUE(state().falling);
  EXPECT_EQ(DialogsOpened(), 1);
  EXPECT_FALSE(PauseButtonOn());
  Crash("Untagged", "Branch2");
  EXPECT_EQ(DialogsOpened(), 1) << "once decided";
}

// The level is decided at the contact, but the dialog follows about three seconds later. Until
// then `popcheck` is already 1, so the second contact must not start another wait.
TEST_F(Failure, AFallOntoTheRoadEndsTheLevelEvenInTheGraceAndOnlyOnce) {
  StartWithLives();
  // Starts the grace, in which a further crash would be free; the road must end the level all the
  // same.
  Crash("Hadler");
  const float before = state().timer;
  engine::Collider& road = Thing("Road", "road", true);
  over->OnTriggerEnter(road);
  EXPECT_TRUE(state().gameover);
  EXPECT_TRUE(state().falling);
  EXPECT_EQ(state().popcheck, 1);
  EXPECT_FALSE(ById("followCam")->GetComponent<engine::FollowCamera>()->enabled());
  EXPECT_FALSE(ById("cambtn")->activeSelf());
  EXPECT_FALSE(livesBar->activeSelf());
  EXPECT_EQ(ScaleOf("c2"), 0);
  EXPECT_EQ(ScaleOf("c3"), 1) << "the road hides three control groups";
  // No step runs between the two readings, so the whole difference is the roughly five seconds
  // added by the road.
  EXPECT_GT(state().timer, before + 4.9f);
  over->OnTriggerEnter(road);
  world.StepSeconds(2.9, kDt);
  EXPECT_EQ(DialogsOpened(), 0);
  world.StepSeconds(0.2, kDt);
  EXPECT_EQ(DialogsOpened(), 1) << "a second road contact schedules nothing more";
  // Long enough for a second wait to show up, and for the grace of the first crash to end without
  // opening a dialog either.
  world.StepSeconds(4, kDt);
  EXPECT_EQ(DialogsOpened(), 1);
}

// Unlike the other endings, this one asks neither whether the level is won or paused nor whether
// it was lost before. Of the three contacts two are with traffic, hence two dialogs; the untagged
// van counts for nothing.
TEST_F(Failure, TrafficEndsTheLevelEveryTimeWhateverTheState) {
  Start(1);
  auto* trigger = ById("ship")->AddComponent<gameoverTrigger>();
  state().gamewin = true;
  state().pause = true;
  engine::Collider& car = Thing("Lorry", "TrafficCar");
  trigger->OnCollisionEnter(Touch(car));
  trigger->OnCollisionEnter(Touch(Thing("Van", "Untagged")));
  trigger->OnCollisionEnter(Touch(car));
  EXPECT_EQ(DialogsOpened(), 2);
}

// The contact itself hides the controls, switches the buttons off and adds about seven seconds to
// the timer. The flames appear on the next step, and the loss comes after five seconds unless the
// level has been won by then.
TEST_F(Failure, FireHidesTheControlsAtOnceAndLosesFiveSecondsLater) {
  for (const bool wonMeanwhile : {false, true}) {
    SCOPED_TRACE(wonMeanwhile ? "won meanwhile" : "burning");
    Restart(12);
    auto* scenes = engine::SceneManager::Current();
    GameObject* flames = world.Create("Flames");
    flames->SetActive(false);
    GameObject* control = scenes->FindById("c0");
    control->AddComponent<engine::Button>();
    auto* f = scenes->FindById("ship")->AddComponent<fires>();
    f->fir = {flames};
    f->controls = {control, scenes->FindById("c1"), scenes->FindById("c2"), scenes->FindById("c3")};
    f->timer = scenes->FindById("timerText");
    world.Step(1, kDt);
    const float before = GameManager::Instance().timer;
    GameObject* fireObj = world.Create("Blaze");
    fireObj->SetTag("fire");
    auto* box = fireObj->AddComponent<engine::BoxCollider>();
    box->SetIsTrigger(true);
    f->OnTriggerEnter(*box);
    EXPECT_EQ(control->transform().localScale().x, 0);
    EXPECT_FALSE(control->GetComponent<engine::Button>()->enabled());
    EXPECT_FALSE(engine::GameObject::Find("PauseBtn")->GetComponent<engine::SpriteButton>()->enabled());
    EXPECT_GT(GameManager::Instance().timer, before + 6.9f);
    world.Step(1, kDt);
    EXPECT_TRUE(flames->activeSelf());
    // The win is set after the contact, so it is the delayed ending that must notice it, not the
    // trigger.
    if (wonMeanwhile) GameManager::Instance().gamewin = true;
    world.StepSeconds(5.1, kDt);
    const bool lost = GameManager::Instance().popcheck == 1;
    EXPECT_EQ(lost, !wonMeanwhile);
    EXPECT_EQ(GameManager::Instance().gameover, !wonMeanwhile);
    EXPECT_EQ(control->transform().localScale().x, 0) << "the controls stay hidden";
  }
}

// Every failure path but traffic and `fire()` is dropped while the level is won, paused or out of time.
TEST_F(Failure, FailurePathsAreDroppedWhileWonPausedOrOutOfTime) {
  struct Path {
    const char* name;
    std::function<void(Failure&)> run;
  };
  // Each path runs until its dialog would have opened. The target craft, the head and the rammer's
  // last hit open it within the handler; the others need their delay stepped through.
  const Path paths[] = {
      {"the last life",
       [](Failure& t) {
         t.state().lives = 1;
         t.Crash("Hadler");
         t.world.StepSeconds(1, kDt);
       }},
      {"a target craft", [](Failure& t) { t.Crash("Projectile", "Target"); }},
      {"the head",
       [](Failure& t) {
         t.ById("ship")->SetTag("Head");
         t.Crash("Untagged", "Branch");
       }},
      {"the road",
       [](Failure& t) {
         t.over->OnTriggerEnter(t.Thing("Road", "road", true));
         t.world.StepSeconds(3.2, kDt);
       }},
      {"a rammer's last hit",
       [](Failure& t) {
         auto* health = t.world.Create("Rammer")->AddComponent<PlayerHealth>();
         // With the bar already at 0, even an untagged contact ends the level: the test for an
         // empty bar does not depend on what was touched.
         t.state().barfilling = 0;
         health->OnTriggerEnter(t.Thing("Buoy", "Untagged", true));
       }},
      {"a wrecked rider",
       [](Failure& t) {
         auto* rider = t.world.Create("Rider")->AddComponent<damager>();
         t.world.Step(1, kDt);
         // One knock costs 0.25, so this leaves the rider a single hit from the end. It is set
         // after the first step, once the component is running.
         rider->barprogress = 0.25f;
         rider->OnCollisionEnter(Touch(t.Thing("Post", "force")));
         t.world.StepSeconds(0.6, kDt);
       }},
      {"a chaser's strike",
       [](Failure& t) {
         auto* chaser = t.world.Create("Chaser")->AddComponent<attack>();
         t.world.Step(1, kDt);
         chaser->OnCollisionEnter(Touch(t.Thing("Car", "myCar")));
         t.world.StepSeconds(1.1, kDt);
       }},
  };
  struct State {
    const char* name;
    bool GameManager::*flag;
  };
  // The "playing" row is the control: with no flag set each path must open exactly one dialog,
  // which proves that the zeros in the other rows come from the flag.
  const State states[] = {{"won", &GameManager::gamewin},
                          {"paused", &GameManager::pause},
                          {"out of time", &GameManager::time},
                          {"playing", nullptr}};
  for (const Path& p : paths)
    for (const State& s : states) {
      SCOPED_TRACE(std::string(p.name) + ", " + s.name);
      world.Restart();
      // The count is compared with its value before the path, so dialogs from earlier combinations
      // do not matter.
      const int before = DialogsOpened();
      StartWithLives();
      // Set after the level has started and before the path runs, so that the whole path, delay
      // included, sees the flag.
      if (s.flag) state().*s.flag = true;
      p.run(*this);
      EXPECT_EQ(DialogsOpened() - before, s.flag ? 0 : 1);
    }
}

// `PlayerHealth` sits on the rammer and takes its damage from the player when it touches the
// "myCar" tag. On level 7 a hit at 31 km/h leaves 0.8 and one at 30 leaves 0.9, while level 12
// costs 0.0675 at either speed listed.
TEST_F(Failure, TheRammerWearsThePlayerDownBySpeedAndLevel) {
  struct Case {
    int level;
    float speed;
    float damage;
  };
  const Case cases[] = {{7, 31, 0.2f}, {7, 30, 0.1f}, {8, 31, 0.125f}, {12, 30, 0.0675f}, {12, 10, 0.0675f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.level) + " at " + std::to_string(c.speed));
    Restart(c.level);
    GameObject* rammer = world.Create("Rammer");
    auto* body = rammer->AddComponent<engine::Rigidbody>();
    body->SetUseGravity(false);
    auto* car = rammer->AddComponent<engine::CarController>();
    car->usePedals = false;
    GameObject* bar = world.Create("HealthBar");
    bar->AddComponent<engine::ClippedSprite>();
    auto* health = rammer->AddComponent<PlayerHealth>();
    health->aicar = rammer;
    health->bar = bar;
    world.Step(1, kDt);
    // The speed read back at exactly the threshold counts as slow.
    float v = c.speed / 3.6f;
    body->SetVelocity({0, 0, v});
    while (car->speed() > c.speed) body->SetVelocity({0, 0, v = std::nextafter(v, 0.0f)});
    GameObject* player = world.Create("PlayerCar");
    player->SetTag("myCar");
    auto* box = player->AddComponent<engine::BoxCollider>();
    box->SetIsTrigger(true);
    health->OnTriggerEnter(*box);
    // The remaining health is kept in the shared state, and the bar's width must follow it within
    // the same call.
    EXPECT_NEAR(GameManager::Instance().barfilling, 1 - c.damage, 1e-5);
    EXPECT_NEAR(bar->GetComponent<engine::ClippedSprite>()->clipRect.width, 1 - c.damage, 1e-5);
  }
}

// A speed of zero switches the driver off, but only after the car has been under way. Without that
// condition the car, which starts at rest, would lose its driver on the first step and never
// leave.
TEST_F(Failure, TheRammersDriverStartsStandingAndStopsOnlyOnceItHasMoved) {
  Start(12);
  GameObject* ground = world.Create("Ground");
  // The box is 1 high and centred at -0.5, so its top is at 0. The car's box is 0.6 high and
  // centred at 0.5, which puts it 0.2 above the ground to settle by itself.
  ground->transform().SetPosition({0, -0.5f, 0});
  ground->AddComponent<engine::BoxCollider>()->SetSize({1000, 1, 1000});
  GameObject* rammer = world.Create("Rammer");
  rammer->transform().SetPosition({0, 0.5f, 0});
  auto* body = rammer->AddComponent<engine::Rigidbody>();
  rammer->AddComponent<engine::BoxCollider>()->SetSize({1.6f, 0.6f, 3});
  auto* car = rammer->AddComponent<engine::CarController>();
  car->usePedals = false;
  auto* driver = rammer->AddComponent<engine::CarAI>();
  driver->waypoints = {world.Create("Far")};
  driver->waypoints[0]->transform().SetPosition({0, 0, 500});
  auto* health = rammer->AddComponent<PlayerHealth>();
  health->aicar = rammer;
  world.Step(1, kDt);
  EXPECT_TRUE(driver->enabled()) << "standing before its first step, it keeps its driver";
  world.StepSeconds(1, kDt);
  EXPECT_GT(car->speed(), 0) << "so it gets under way";
  EXPECT_TRUE(driver->enabled());
  // A kinematic body no longer answers to the driver's forces, so the car stands still while the
  // driver is still on.
  body->SetIsKinematic(true);  // stopped dead later
  world.Step(2, kDt);
  EXPECT_FALSE(driver->enabled());
}

// The lines move in two stages after a jump: to about -7.5 within 1.8 s, and from 2 s on to about
// -9.3. Knocks cost 0.25 each, whether they arrive as collisions or as triggers.
TEST_F(Failure, ARiderWearsDownInFourKnocksAndJumpsMoveTheLines) {
  Start(6);
  GameObject* rider = world.Create("Rider");
  rider->AddComponent<engine::Rigidbody>()->SetUseGravity(false);
  auto* d = rider->AddComponent<damager>();
  GameObject* bar = Bar("RiderBar");
  GameObject* frame = world.Create("RiderBarFrame");
  GameObject* line = world.Create("Line");
  GameObject* line1 = world.Create("Line1");
  GameObject* flames = world.Create("Wreck");
  flames->SetActive(false);
  GameObject* man = world.Create("Man");
  d->bar = bar;
  d->bar1 = frame;
  d->line = line;
  d->line1 = line1;
  d->fire = flames;
  d->man = man;
  world.Step(1, kDt);
  d->OnTriggerEnter(Thing("Ramp", "jump", true));
  world.StepSeconds(0.2, kDt);
  EXPECT_LT(line->transform().localPosition().y, 0) << "the jump moves the lines down";
  world.StepSeconds(1.6, kDt);
  EXPECT_NEAR(line1->transform().localPosition().y, -7.5f, 1e-3);
  EXPECT_NEAR(line->transform().localPosition().y, -7.56f, 1e-3);
  // Now 3.3 s after the jump, so the second stage has begun; the next 2 s let it finish.
  world.StepSeconds(1.5, kDt);
  EXPECT_LT(line->transform().localPosition().y, -7.56f) << "and on further 2 s after the jump";
  world.StepSeconds(2, kDt);
  EXPECT_NEAR(line->transform().localPosition().y, -9.33f, 1e-3);
  EXPECT_NEAR(line1->transform().localPosition().y, -9.26f, 1e-3);

  // Three knocks of different kinds, by the tags "force", "down" and "up", leave 1 - 3 * 0.25 =
  // 0.25 and the level still open.
  d->OnCollisionEnter(Touch(Thing("Post", "force")));
  d->OnCollisionEnter(Touch(Thing("Log", "down")));
  d->OnTriggerEnter(Thing("Bump", "up", true));
  EXPECT_NEAR(Width(bar), 0.25f, 1e-5);
  EXPECT_FALSE(state().gameover);
  // The fourth knock empties the bar. The rider and the bar's frame go at once, the fire only with
  // the next step.
  d->OnTriggerEnter(Thing("Bump2", "up", true));
  EXPECT_TRUE(state().gameover);
  EXPECT_FALSE(man->activeSelf());
  EXPECT_FALSE(frame->activeSelf());
  world.Step(1, kDt);
  EXPECT_TRUE(flames->activeSelf());
  d->OnTriggerEnter(Thing("Bump3", "Untagged", true));  // another end scheduled
  world.StepSeconds(3.1, kDt);
  // At least one rather than exactly one, because the contact with the empty bar schedules an
  // ending of its own.
  EXPECT_GE(DialogsOpened(), 1);
}

// The chase follows `Target`, but the strike goes by the "myCar" tag: the car hit here is not the
// prey, and the level is lost all the same.
TEST_F(Failure, AChaserComesOnAndStrikesTheCar) {
  Start(1);
  GameObject* chaser = world.Create("Chaser");
  GameObject* target = world.Create("Prey");
  target->transform().SetPosition({30, 0, 0});
  auto* a = chaser->AddComponent<attack>();
  a->Target = target;
  world.StepSeconds(2, kDt);
  const Vector3 at = chaser->transform().position();
  EXPECT_GT(at.x, 4) << "it turned and moved towards its target";
  EXPECT_NEAR(at.z, 0, 0.5f);
  GameObject* car = world.Create("Car");
  car->SetTag("myCar");
  auto* body = car->AddComponent<engine::Rigidbody>();
  auto* box = car->AddComponent<engine::BoxCollider>();
  // Built by hand because Touch fills in only the collider, and the strike has to reach the car's
  // body to freeze it.
  engine::Collision hit;
  hit.collider = box;
  hit.rigidbody = body;
  a->OnCollisionEnter(hit);
  EXPECT_TRUE(body->isKinematic());
  EXPECT_EQ(a->speed, 0);
  world.StepSeconds(0.9, kDt);
  EXPECT_EQ(DialogsOpened(), 0);
  world.StepSeconds(0.2, kDt);
  EXPECT_EQ(DialogsOpened(), 1);
  EXPECT_TRUE(state().falling);
}

}  // namespace
}  // namespace game::test

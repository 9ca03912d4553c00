/*
 * Drives the lifter forks, the cargo hand-over, the push and slow volumes, the heading guides, the
 * trailer hook and the collapsing bridge, and checks the timing and latches of each. The forks are
 * one object shared by the lifter, which moves it while a button is held, and the load volume,
 * which sends it down after a hand-over. The two also meet in the state flags `up` and `down`: the
 * buttons set them, the load volume acts on them and clears them. Handlers are called directly,
 * and the world is then stepped for whatever runs on a delay.
 */
#include "../gameplay/GameplayFixture.h"

#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/vehicles/FollowCamera.h"
#include "game/missions/Bridg.h"
#include "game/missions/GameWin.h"
#include "game/missions/collisionmove.h"
#include "game/missions/force.h"
#include "game/missions/jointed.h"
#include "game/missions/load.h"
#include "game/vehicles/liftercontroller.h"

namespace game::test {
namespace {

/// The gameplay fixture with a lifter's forks and a collider to put in the craft's load volume.
class Props : public Gameplay {
 public:
  engine::BoxCollider& Tagged(const std::string& name, const std::string& tag) {
    GameObject* obj = world.Create(name);
    obj->SetTag(tag);
    auto* box = obj->AddComponent<engine::BoxCollider>();
    box->SetIsTrigger(true);
    return *box;
  }
  // Made on first use and then reused, so the lifter, the load volume and the height checks all
  // mean the same object. Local height 0.1 is the bottom of the stroke and 0.2 the top.
  GameObject* Forks() {
    if (!forks_) {
      forks_ = world.Create("Forks");
      forks_->transform().SetLocalPosition(Vector3(0, 0.1f, 0));
    }
    return forks_;
  }
  // Spawned only when a test presses a button; the load tests use the forks without any lifter in
  // the world.
  liftercontroller& Lifter() {
    if (!lifter_) {
      lifter_ = world.Spawn<liftercontroller>("Lifter");
      lifter_->up1 = Forks();
    }
    return *lifter_;
  }
  float ForkHeight() { return Forks()->transform().localPosition().y; }
  /// A fresh run of `level`; the forks of the last run are gone with it.
  void Rerun(int level) {
    // The fixture does not own these objects. Left set, the pointers would outlive the restarted
    // world, and Forks() and Lifter() would hand out dead objects instead of making new ones.
    forks_ = nullptr;
    lifter_ = nullptr;
    Restart(level);
  }

 private:
  GameObject* forks_ = nullptr;
  liftercontroller* lifter_ = nullptr;
};

TEST_F(Props, TheForksRiseWhileHeldStopOnReleaseAndCountAsLoweredHalfASecondAfterLowering) {
  Start(5);
  Lifter().up();
  EXPECT_TRUE(state().up);
  world.StepSeconds(1.0 + kDt, kDt);  // the tween starts on the frame after the press
  // The forks travel 0.05 a second: one second from 0.1 gives 0.15, and the full stroke takes two.
  EXPECT_NEAR(ForkHeight(), 0.15f, 0.002f);
  Lifter().up2();
  EXPECT_FALSE(state().up);
  world.StepSeconds(1, kDt);
  EXPECT_NEAR(ForkHeight(), 0.15f, 0.002f) << "released, the forks stay where they are";
  Lifter().up();
  world.StepSeconds(2, kDt);
  EXPECT_NEAR(ForkHeight(), 0.2f, 1e-5) << "the top of the stroke";

  Lifter().down();
  EXPECT_FALSE(state().up);
  EXPECT_FALSE(state().down);
  world.StepSeconds(0.2, kDt);
  // The press is 0.2 s old here, too early for the mark. At 0.6 s it has been set although the
  // button is up, so letting go stops the movement but not the delayed step.
  Lifter().up2();  // let go early: the delayed step still marks the forks lowered
  EXPECT_FALSE(state().down);
  world.StepSeconds(0.4, kDt);
  EXPECT_TRUE(state().down);
  const float stopped = ForkHeight();
  // Lowering for 0.2 s at 0.05 a second stops the forks near 0.19, inside these bounds.
  EXPECT_LT(stopped, 0.2f);
  EXPECT_GT(stopped, 0.18f);
}

TEST_F(Props, TheForksStateFollowsTheHeldButtons) {
  enum Button { Raise, Lower, LetGo };
  struct Press {
    Button button;
    double seconds;  // held (or, after LetGo, waited) before the next step
  };
  struct Case {
    const char* what;
    float from;  // the forks' local height at the first press
    std::vector<Press> presses;
    float height;
    bool up, down;
  };
  // Heights follow from 0.05 a second, held within 0.1 to 0.2: lowering for 0.4 s from 0.2 gives
  // 0.18, and raising for 1 s then lowering for 1.5 s ends at the bottom. `down` turns true half a
  // second after a lower press, so the 0.4 s case still has it false. `up` stays true for as long
  // as raise is held, even at the top.
  const Case cases[] = {
      {"raise held 1 s from the bottom", 0.1f, {{Raise, 1}}, 0.15f, true, false},
      {"raise held 1 s, then let go", 0.1f, {{Raise, 1}, {LetGo, 1}}, 0.15f, false, false},
      {"raise held past the top of the stroke", 0.1f, {{Raise, 3}}, 0.2f, true, false},
      {"lower held 0.4 s: not yet lowered", 0.2f, {{Lower, 0.4}}, 0.18f, false, false},
      {"lower held the full stroke", 0.2f, {{Lower, 3}}, 0.1f, false, true},
      {"lower tapped, let go: still lowered half a second on",
       0.2f,
       {{Lower, 0.2}, {LetGo, 0.4}},
       0.19f,
       false,
       true},
      {"lower at the bottom of the stroke", 0.1f, {{Lower, 1}}, 0.1f, false, true},
      // Raised again inside the half second: the late mark lands on a rising lift, and both are set.
      {"lower, then raise at once", 0.2f, {{Lower, 0.2}, {Raise, 0.5}}, 0.2f, true, true},
      {"raise, then lower: the lower button wins", 0.1f, {{Raise, 1}, {Lower, 1.5}}, 0.1f, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Rerun(5);
    Forks()->transform().SetLocalPosition(Vector3(0, c.from, 0));
    for (const Press& p : c.presses) {
      if (p.button == Raise)
        Lifter().up();
      else if (p.button == Lower)
        Lifter().down();
      else
        Lifter().up2();
      world.StepSeconds(p.seconds + kDt, kDt);  // a tween starts on the frame after its press
    }
    EXPECT_NEAR(ForkHeight(), c.height, 0.002f);
    EXPECT_EQ(state().up, c.up);
    EXPECT_EQ(state().down, c.down);
  }
}

TEST_F(Props, TheLoadVolumeHandsTheCargoOverByTheForksState) {
  struct Case {
    const char* tag;
    bool up, down;
    int handOvers;  // cargo states handed over; the first begins the second stage, which lowers the craft 20
  };
  // A raised lift needs no particular tag, while a lowered one takes just the state named by the
  // tag: "up", "down" or "up1". With neither flag set, or lowered over an untagged volume, nothing
  // is handed over.
  const Case cases[] = {
      {"Untagged", true, false, 3},  // a raised lift hands over every state still waiting, in one step
      {"up", false, true, 1},       {"down", false, true, 1},     {"up1", false, true, 1},
      {"up", false, false, 0},      {"Untagged", false, true, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.tag << " up " << c.up << " down " << c.down);
    Rerun(5);
    GameObject* ship = ById("ship");
    auto* cargo = world.Add<load>(ship);
    cargo->up1 = Forks();
    Forks()->transform().SetLocalPosition(Vector3(0, 0.2f, 0));
    const float y = ship->transform().localPosition().y;
    // The flags are set by hand in place of button presses, and one direct call to the handler
    // stands for one physics step inside the volume.
    state().up = c.up;
    state().down = c.down;
    cargo->OnTriggerStay(Tagged("Crate", c.tag));
    EXPECT_NEAR(ship->transform().localPosition().y, c.handOvers > 0 ? y - 20 : y, 1e-3)
        << "the second stage begins once, however many states are handed over";
    EXPECT_EQ(state().count, c.handOvers > 0 ? 2 : 1);
    if (c.handOvers > 0) {
      EXPECT_FALSE(state().up || state().down) << "the lift buttons are cleared after a hand-over";
      world.StepSeconds(2.2, kDt);
      EXPECT_NEAR(ForkHeight(), 0.1f, 1e-4) << "the forks go back down";
    }
  }
}

TEST_F(Props, TheLoadLatchesHoldForThePlayAndTheCraftDropsOnlyOnce) {
  Start(5);
  GameObject* ship = ById("ship");
  auto* cargo = world.Add<load>(ship);
  auto& crate = Tagged("Crate", "up");
  state().down = true;
  cargo->OnTriggerStay(crate);
  // Measured after the first hand-over, so the drop of 20 is already in it and every later
  // comparison expects no further movement.
  const float y = ship->transform().localPosition().y;
  // Each flag has to be set again before the next call, because a hand-over clears both.
  state().up = true;  // raised again over a cargo already taken: the other two states are still waiting
  cargo->OnTriggerStay(crate);
  EXPECT_TRUE(cargo->check1 && cargo->check2);
  EXPECT_NEAR(ship->transform().localPosition().y, y, 1e-3) << "the second stage is already under way";
  state().down = true;  // lowered again over the cargo still tagged for the first state
  cargo->OnTriggerStay(crate);
  EXPECT_NEAR(ship->transform().localPosition().y, y, 1e-3) << "the craft never drops a second time";
  EXPECT_EQ(state().count, 2);
}

TEST_F(Props, ThePushVolumeActsOnlyAlongOrAcrossTheRoad) {
  Start(1);
  struct Case {
    float heading;
    bool pushed;
  };
  // The pairs 79/80 and 100/101 mark the edges of the window around 90, ten degrees to either
  // side. 170, 190, 260 and 280 lie on the edges around 180 and 270. Near zero the pushed headings
  // are 350, 359.5 and 0 itself, while 5 is left alone.
  const Case cases[] = {{0, true},   {80, true},   {100, true},  {170, true},    {190, true},
                        {260, true}, {280, true},  {350, true},  {359.5f, true}, {5, false},
                        {79, false}, {101, false}, {225, false}, {300, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "heading " << c.heading);
    GameObject* car = world.Create("Car");
    car->transform().SetRotation(engine::Quaternion::Euler(0, c.heading, 0));
    auto* body = car->AddComponent<engine::Rigidbody>();
    // With gravity off, a speed above 1 can come only from the push.
    body->SetUseGravity(false);
    body->SetMass(1000);
    car->AddComponent<engine::BoxCollider>();
    auto* pusher = car->AddComponent<force>();
    world.Step(1, kDt);
    pusher->OnTriggerEnter(Tagged("Push", "force"));
    // A force shows up as velocity only after a physics step, so the speed cannot be read straight
    // after the call.
    world.Step(2, kDt);
    EXPECT_EQ(body->velocity().magnitude() > 1, c.pushed);
    // Every car is created at the same spot. The old one has to be gone before the next case, or
    // the two solid colliders would shove each other and spoil the speed check.
    engine::Destroy(car);
    world.Step(1, kDt);
  }
}

TEST_F(Props, ASlowVolumeSlowsTimeForAThirdOfASecondOfGameTime) {
  Start(2);
  auto* pusher = world.Add<force>(ById("ship"));
  pusher->OnTriggerEnter(Tagged("Slow", "slow"));
  EXPECT_FLOAT_EQ(engine::Time::timeScale, 0.1f);
  // The delay counts scaled time: at a scale of 0.1, 3.3 s of stepping is 0.33 s of game time,
  // just short of the third of a second. The further 0.4 s brings it to 0.37 and past the end.
  world.StepSeconds(3.3, kDt);
  EXPECT_FLOAT_EQ(engine::Time::timeScale, 0.1f);
  world.StepSeconds(0.4, kDt);
  EXPECT_FLOAT_EQ(engine::Time::timeScale, 1);
}

TEST_F(Props, TheHeadingSnapsToTheGuidesRightAngles) {
  Start(1);
  struct Case {
    const char* tag;
    float heading, after;
  };
  // The two tags turn the same heading differently: 40 goes to 0 on "move" but to 90 on "win". On
  // "win" a heading of 100 is kept and 130 goes to 0; a guide with another tag changes nothing.
  const Case cases[] = {{"move", 90, 90},  {"move", 120, 90}, {"move", 40, 0},    {"win", 40, 90},
                        {"win", 100, 100}, {"win", 130, 0},   {"other", 130, 130}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.tag << " " << c.heading);
    GameObject* car = world.Create("Car");
    car->transform().SetLocalRotation(engine::Quaternion::Euler(0, c.heading, 0));
    auto* snap = car->AddComponent<collisionmove>();
    GameObject* guide = world.Create("Guide");
    guide->SetTag(c.tag);
    engine::Collision touch;
    touch.collider = guide->AddComponent<engine::BoxCollider>();
    snap->OnCollisionStay(touch);
    EXPECT_NEAR(car->transform().localEulerAngles().y, c.after, 0.01f);
  }
}

TEST_F(Props, TheTrailerHookStartsTheTowingStageAndFreesTheVehicleASecondLater) {
  Start(8);
  GameObject* hookVolume = world.Create("HookVolume");
  auto* hook = hookVolume->AddComponent<jointed>();
  hook->player = ById("ship");
  hook->cam = ById("followCam");
  hook->map = ById("map");
  hook->brake = ById("c0");
  hook->brake1 = ById("c1");
  // Hidden beforehand, so that finding it shown after the delay proves the hook brought it back.
  ById("map")->SetActive(false);
  hook->OnTriggerStay(Tagged("Hook", "joint"));
  EXPECT_EQ(state().i, 3);
  EXPECT_TRUE(Kinematic("ship"));
  EXPECT_EQ(ScaleOf("c0"), 0);
  // The stage swaps the brake controls: the first shrinks to nothing and the second appears at
  // 0.8.
  EXPECT_FLOAT_EQ(ScaleOf("c1"), 0.8f);
  auto* follow = ById("followCam")->GetComponent<engine::FollowCamera>();
  EXPECT_EQ(follow->distance, 25);
  EXPECT_EQ(follow->height, 9);
  world.StepSeconds(1.1, kDt);
  EXPECT_FALSE(Kinematic("ship"));
  EXPECT_TRUE(ById("map")->activeSelf());
  // The vehicle is free again by now, so a volume that wrongly started the stage would freeze it
  // and fail the check.
  hook->OnTriggerStay(Tagged("Rope", "Untagged"));
  EXPECT_FALSE(Kinematic("ship")) << "only the hook starts the stage";
}

TEST_F(Props, TheBridgeFallsPartByPartAndKeepsWorkingItsLastPart) {
  Start(1);
  GameObject* bridge = world.Create("Bridge");
  std::vector<GameObject*> parts;
  for (int k = 0; k < 3; ++k) {
    // The parts are children of the bridge and exist before the component is added. The test never
    // fills BrigdePart; the component collects the three itself by the end of the first frame.
    GameObject* part = world.Create("Part" + std::to_string(k), bridge);
    auto* body = part->AddComponent<engine::Rigidbody>();
    // Kinematic parts hang in place, so a part that is no longer kinematic counts as falling.
    body->SetIsKinematic(true);
    body->SetUseGravity(false);
    part->AddComponent<engine::BoxCollider>();
    parts.push_back(part);
  }
  auto* fall = bridge->AddComponent<Bridg>();
  world.Step(1, kDt);
  ASSERT_EQ(fall->BrigdePart.size(), 3u);
  fall->OnTriggerEnter(Tagged("Car", "myCar"));
  auto falling = [&](int k) { return !parts[k]->GetComponent<engine::Rigidbody>()->isKinematic(); };
  auto through = [&](int k) { return parts[k]->GetComponent<engine::BoxCollider>()->isTrigger(); };
  EXPECT_TRUE(falling(0));
  EXPECT_FALSE(falling(1));
  // The first part falls at once. By 0.37 s its collider lets things through and the second part
  // falls; by 1.07 s the same has happened one part further on, and the list has shrunk from 3 to
  // 1.
  world.StepSeconds(0.37, kDt);
  EXPECT_TRUE(through(0));
  EXPECT_TRUE(falling(1));
  world.StepSeconds(0.7, kDt);
  EXPECT_TRUE(falling(2));
  EXPECT_TRUE(through(1));
  EXPECT_EQ(fall->BrigdePart.size(), 1u) << "the last part stays in the list";
  // The last part is never taken from the list, yet its collider still has to open, which is
  // checked about 2.07 s after the car entered.
  world.StepSeconds(1, kDt);
  EXPECT_TRUE(through(2));
}

}  // namespace
}  // namespace game::test

#include "../gameplay/GameplayFixture.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/math/Quaternion.h"
#include "engine/ui/ClippedSprite.h"
#include "game/missions/ArrivalGate.h"
#include "game/missions/checkDistance.h"
#include "game/missions/moneybox.h"
#include "game/missions/rings_collect.h"
#include "game/missions/timerincrease.h"

namespace game::test {
namespace {

class Parking : public Gameplay {
 protected:
  /// A parking point turned `turn` degrees, its bar and fill, and a frozen car to park on it.
  checkDistance& Point(float turn) {
    GameObject* p = world.Create("ParkingPoint");
    p->transform().SetPosition({100, 0, 100});
    p->transform().SetRotation(engine::Quaternion::Euler(0, turn, 0));
    auto* park = p->AddComponent<checkDistance>();
    car_ = world.Create("Car");
    car_->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
    park->player = car_;
    park->bar = world.Create("ParkingBar");
    park->filling = world.Create("ParkingFill");
    park->filling->AddComponent<engine::ClippedSprite>();
    for (int k = 0; k < 4; ++k) park->points.emplace_back(world.Create("Point" + std::to_string(k)));
    park->anim.emplace_back(world.Create("ParkedScene"));
    park->anim[0]->SetActive(false);
    return *park;
  }
  /// Puts the car `away` from the point (along x), turned `turn` degrees.
  void Car(float away, float turn) {
    car_->transform().SetPosition({100 + away, 0, 100});
    car_->transform().SetRotation(engine::Quaternion::Euler(0, turn, 0));
  }
  static float Fill(checkDistance& p) {
    return p.filling->GetComponent<engine::ClippedSprite>()->clipRect.width;
  }
  GameObject* car_ = nullptr;
};

TEST_F(Parking, TurnWindowsByLevel) {
  const struct {
    int level;
    float difference;
    bool right;
  } cases[] = {{1, 80, true},     {1, 185, true},  {1, 79.9f, false}, {1, 185.1f, false},
               {1, -200, false},  {13, 130, true}, {3, 0, true},      {3, 95, true},
               {3, 95.1f, false}, {3, -1, false},  {3, 130, false}};
  for (const auto& c : cases)
    EXPECT_EQ(checkDistance::TurnIsRight(c.level, c.difference), c.right)
        << "level " << c.level << " at " << c.difference;
}

TEST_F(Parking, LateLevelsParkOnceAddSevenSecondsAndShowTheResultFiveSecondsLater) {
  Start(13);
  checkDistance& park = Point(10);
  Car(1.5f, 140);  // 130 degrees against the point, 1.5 away
  world.StepSeconds(3.3, kDt);
  EXPECT_FALSE(park.check1);
  EXPECT_GT(Fill(park), 0.5f);
  const float before = state().timer;
  world.StepSeconds(0.5, kDt);
  ASSERT_TRUE(park.check1);
  EXPECT_NEAR(state().timer - before, 7, 0.6f);  // the countdown runs on meanwhile
  EXPECT_TRUE(car_->GetComponent<engine::Rigidbody>()->isKinematic());
  EXPECT_FALSE(state().gamewin);
  EXPECT_FALSE(controller().win);
  const float afterBonus = state().timer;
  world.StepSeconds(1, kDt);  // still parked: the bar fills and hides again, with no second bonus
  EXPECT_LT(state().timer, afterBonus);
  world.StepSeconds(4.2, kDt);
  EXPECT_TRUE(controller().win);
}

TEST_F(Parking, ProgressHoldsBetweenTwoAndFiveAndResetsBeyondOrWhenTurnedWrong) {
  Start(13);
  checkDistance& park = Point(0);
  Car(2, 120);  // exactly 2 is in range
  world.StepSeconds(1, kDt);
  const float held = park.increse;
  EXPECT_NEAR(held, 0.75f, 0.03f);  // 1 a second up to 0.5, then 0.5 a second
  Car(3, 120);
  world.StepSeconds(1, kDt);
  EXPECT_FLOAT_EQ(park.increse, held);
  EXPECT_TRUE(park.bar->activeSelf());
  Car(5, 120);
  world.Step(1, kDt);
  EXPECT_EQ(park.increse, 0);
  EXPECT_FALSE(park.bar->activeSelf());
  Car(1, 40);  // in range, turned wrong
  world.StepSeconds(1, kDt);
  EXPECT_EQ(park.increse, 0);
  EXPECT_FALSE(park.bar->activeSelf());
}

TEST_F(Parking, StagedLevelMovesToTheNextPointThenWinsAtTheLast) {
  Start(6);
  checkDistance& park = Point(0);
  park.hide();
  EXPECT_TRUE(engine::AudioListener::pause());
  EXPECT_FALSE(park.points[0]->activeSelf());
  EXPECT_TRUE(park.anim[0]->activeSelf());
  engine::Ref<GameObject> removed(park.points[3].get());
  park.points[1]->SetActive(false);
  park.points[2]->SetActive(false);
  const float before = state().timer;
  world.StepSeconds(3.05, kDt);
  EXPECT_EQ(state().count, 2);
  EXPECT_TRUE(park.points[1]->activeSelf());
  EXPECT_TRUE(park.points[2]->activeSelf());
  EXPECT_FALSE(park.anim[0]->activeSelf());
  EXPECT_FALSE(removed);
  EXPECT_FALSE(engine::AudioListener::pause());
  EXPECT_NEAR(state().timer - before, 5 - 3.05, 0.1f);
  park.hide();  // the second parking ends the level
  EXPECT_TRUE(state().gamewin);
  world.StepSeconds(3.1, kDt);
  EXPECT_TRUE(controller().win);
}

TEST_F(Parking, FreezeOnlyLevelsScheduleNothing) {
  Start(4);
  checkDistance& park = Point(0);
  park.hide();
  world.StepSeconds(6, kDt);
  EXPECT_FALSE(controller().win);
  EXPECT_FALSE(park.check1);
}

class Rings : public Gameplay {
 protected:
  /// A course of `count` rings with one marker each (the first shown) and the ring sound.
  void Course(int count) {
    sound_ = world.Create("RingSound");
    sound_->AddComponent<engine::AudioSource>();
    std::vector<engine::Ref<GameObject>> markers;
    for (int k = 0; k <= count; ++k) {
      GameObject* m = world.Create("Marker" + std::to_string(k));
      m->transform().SetPosition({static_cast<float>(k) * 10, 0, 0});
      m->SetActive(k == 0);
      markers.emplace_back(m);
    }
    for (int k = 0; k < count; ++k) {
      GameObject* r = world.Create("Ring" + std::to_string(k));
      r->SetTag("point");
      auto* ring = r->AddComponent<rings_collect>();
      ring->arrows = markers;
      ring->sound = sound_;
      rings_.push_back(ring);
    }
    markers_ = markers;
    world.Step(1, kDt);
  }
  engine::Collider& Body(const char* name) {
    GameObject* b = world.Create(name);
    return *b->AddComponent<engine::BoxCollider>();
  }
  std::vector<rings_collect*> rings_;
  std::vector<engine::Ref<GameObject>> markers_;
  GameObject* sound_ = nullptr;
};

// A stage gate opens for the first body of its tag only, once: later bodies, of any tag, change nothing.
TEST_F(Rings, AnArrivalGateOpensItsStageForItsTagOnce) {
  sound_ = world.Create("RingSound");
  sound_->AddComponent<engine::AudioSource>();
  auto* gate = world.Create("Berth")->AddComponent<ArrivalGate>();
  gate->arrivalTag = "accid";
  GameObject* bay = world.Create("Bay");
  bay->SetActive(false);
  GameObject* pointer = world.Create("Pointer");
  gate->open = {bay};
  gate->close = {pointer};
  gate->sound = sound_;
  world.Step(1, kDt);
  engine::Collider& jet = Body("Jet");
  jet.gameObject().SetTag("JET");
  engine::Collider& dinghy = Body("Dinghy");
  dinghy.gameObject().SetTag("accid");
  gate->OnTriggerEnter(jet);
  EXPECT_FALSE(gate->reached());
  EXPECT_FALSE(bay->activeSelf());
  gate->OnTriggerEnter(dinghy);
  EXPECT_TRUE(gate->reached());
  EXPECT_TRUE(bay->activeSelf());
  EXPECT_FALSE(pointer->activeSelf());
  bay->SetActive(false);
  gate->OnTriggerEnter(dinghy);
  EXPECT_FALSE(bay->activeSelf());
}

TEST_F(Rings, EachRingCountsOnceMovesTheMarkerAndTheRespawn) {
  Start(13);
  Course(3);
  engine::Collider& craft = Body("JETSKI");
  engine::Collider& other = Body("Log");  // any body counts
  rings_[0]->OnTriggerEnter(other);
  rings_[0]->OnTriggerEnter(craft);
  EXPECT_EQ(state().rings_collected, 1);
  EXPECT_FALSE(markers_[0]->activeSelf());
  EXPECT_TRUE(markers_[1]->activeSelf());
  EXPECT_EQ(ById("respawn")->transform().position(), markers_[0]->transform().position());
  rings_[1]->OnTriggerEnter(craft);
  EXPECT_EQ(state().rings_collected, 2);
  EXPECT_TRUE(markers_[2]->activeSelf());
  EXPECT_EQ(ById("respawn")->transform().position(), markers_[1]->transform().position());
  EXPECT_EQ(rings_collect::instance, rings_.back());

  rings_[2]->gameObject().SetTag("Untagged");  // not a ring of the course
  rings_[2]->OnTriggerEnter(craft);
  EXPECT_EQ(state().rings_collected, 2);
}

// The course goes by the count of rings passed, not by which ring: a ring skipped ahead to counts as the
// next one, the marker moves on to the next in the course and the respawn goes to the marker just passed;
// the skipped ring, passed later, counts once too.
TEST_F(Rings, ARingTakenOutOfTurnCountsAsTheNextInTheCourse) {
  Start(13);
  Course(3);
  engine::Collider& craft = Body("JETSKI");
  const struct {
    size_t ring;
    int count;
    size_t shownMarker;
  } passes[] = {{2, 1, 1}, {2, 1, 1}, {0, 2, 2}, {1, 3, 3}, {0, 3, 3}};
  for (const auto& p : passes) {
    rings_[p.ring]->OnTriggerEnter(craft);
    SCOPED_TRACE(p.ring);
    EXPECT_EQ(state().rings_collected, p.count);
    for (size_t k = 0; k < markers_.size(); ++k)
      EXPECT_EQ(markers_[k]->activeSelf(), k == p.shownMarker) << k;
    EXPECT_EQ(ById("respawn")->transform().position(), markers_[p.shownMarker - 1]->transform().position());
  }
}

TEST_F(Rings, RingsPastTheTwentyFifthCountButMoveNoMarker) {
  Start(13);
  Course(27);
  engine::Collider& craft = Body("JETSKI");
  for (int k = 0; k < 25; ++k) rings_[static_cast<size_t>(k)]->OnTriggerEnter(craft);
  EXPECT_TRUE(markers_[25]->activeSelf());
  const Vector3 respawn = ById("respawn")->transform().position();
  rings_[25]->OnTriggerEnter(craft);
  EXPECT_EQ(state().rings_collected, 26);
  EXPECT_TRUE(markers_[25]->activeSelf());
  EXPECT_FALSE(markers_[26]->activeSelf());
  EXPECT_EQ(ById("respawn")->transform().position(), respawn);
}

class TimerItems : public Gameplay {
 protected:
  void Items() {
    for (const char* name : {"t1", "t2", "t3"}) {
      GameObject* t = world.Create(name);
      t->SetTag("timer1");
      t->AddComponent<engine::BoxCollider>()->SetIsTrigger(true);
      items_.emplace_back(t);
    }
    pickup_ = world.Create("Pickups")->AddComponent<timerincrease>();
    pickup_->timers = items_;
    world.Step(1, kDt);
  }
  engine::Collider& Item(size_t k) { return *items_[k]->GetComponent<engine::BoxCollider>(); }
  std::vector<engine::Ref<GameObject>> items_;
  timerincrease* pickup_ = nullptr;
};

TEST_F(TimerItems, AnItemGoesAddsTimeAndComesBackTwentySecondsLater) {
  Start(13);
  Items();
  const float bonus = timerincrease::BonusOf(pickup_->a);
  EXPECT_TRUE(bonus == 10 || bonus == 12 || bonus == 15);
  const float before = state().timer;
  pickup_->OnTriggerEnter(Item(0));
  EXPECT_FLOAT_EQ(state().timer - before, bonus);
  EXPECT_EQ(pickup_->i, 1);
  EXPECT_FALSE(items_[0]->activeSelf());
  world.StepSeconds(19.9, kDt);
  EXPECT_FALSE(items_[0]->activeSelf());
  world.StepSeconds(0.2, kDt);
  EXPECT_TRUE(items_[0]->activeSelf());
}

TEST_F(TimerItems, TwoPickupsBringBackTheLastItemTakenAndOtherNamesTheThird) {
  Start(13);
  Items();
  pickup_->OnTriggerEnter(Item(0));
  world.StepSeconds(5, kDt);
  pickup_->OnTriggerEnter(Item(2));  // "t3": neither t1 nor t2
  EXPECT_EQ(pickup_->i, 3);
  world.StepSeconds(15.1, kDt);  // the first wait: brings back the last item taken
  EXPECT_TRUE(items_[2]->activeSelf());
  EXPECT_FALSE(items_[0]->activeSelf());
}

TEST_F(TimerItems, OtherTagsAreNoPickup) {
  Start(13);
  Items();
  items_[1]->SetTag("Untagged");
  const float before = state().timer;
  pickup_->OnTriggerEnter(Item(1));
  EXPECT_EQ(state().timer, before);
  EXPECT_TRUE(items_[1]->activeSelf());
}

// The money box on the jetty sinks a little over half a metre a minute below its seat and rises back, for
// ever, wobbling as it goes: (sin 5t, 0, sin 5t) degrees at game time t.
TEST(MoneyBox, BobsDownAndBackAndWobblesByTheGameClock) {
  constexpr float kDt = 0.02f;
  engine::TestWorld world{Register};
  GameObject* box = world.Create("MoneyBox", world.Create("Jetty"));
  box->transform().SetLocalPosition({0, 1, 0});
  box->AddComponent<moneybox>();
  world.Step(1, kDt);
  const struct {
    double at;  // seconds since the box started
    float y;
  } cases[] = {{10, 0.5f}, {30.1, -0.505f}, {45, 0.245f}, {60.1, 0.995f}, {70, 0.5f}};
  double now = 0;
  for (const auto& c : cases) {
    world.StepSeconds(c.at - now, kDt);
    now = c.at;
    EXPECT_NEAR(box->transform().localPosition().y, c.y, 0.02f) << c.at;
    const float wobble = std::sin(5 * static_cast<float>(engine::Time::time));
    const Vector3 e = box->transform().localEulerAngles();
    EXPECT_NEAR(e.x > 180 ? e.x - 360 : e.x, wobble, 1e-3f) << c.at;
    EXPECT_NEAR(e.z > 180 ? e.z - 360 : e.z, wobble, 1e-3f) << c.at;
    EXPECT_NEAR(e.y, 0, 1e-3f);
  }
}

}  // namespace
}  // namespace game::test

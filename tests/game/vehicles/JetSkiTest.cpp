/*
 * Drives the jet-ski behaviours by hand: tests call the trigger methods or set the pedals
 * directly, then step the world and look at time scale, animations, colliders and size. The return
 * from slow motion is counted in game time, so at a scale of 0.2 it takes five times as long in
 * real seconds. The Rider fixture adds a craft, four pedals and an animated rider to JetSki, and
 * gives the craft its speed instead of letting the vehicle drive.
 */
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Animation.h"
#include "engine/render/AnimationClip.h"
#include "engine/render/AnimationState.h"
#include "engine/testing/TestWorld.h"
#include "engine/tween/Tween.h"
#include "engine/vehicles/CarController.h"
#include "engine/vehicles/Pedal.h"
#include "game/register.h"
#include "game/vehicles/jet_ski_stunt_1.h"
#include "game/vehicles/slow_motion.h"
#include "game/vehicles/timescale.h"
#include "game/vehicles/watersurfer.h"

namespace game::test {
namespace {

using engine::GameObject;
using engine::Time;
using engine::Vector3;

constexpr float kDt = 1.0f / 60.0f;

class JetSki : public ::testing::Test {
 protected:
  // The returned collider is passed straight to OnTriggerEnter and OnTriggerExit, so no body has
  // to overlap a zone.
  engine::Collider& Body(const char* name, const char* tag) {
    GameObject* b = world.Create(name);
    b->SetTag(tag);
    return *b->AddComponent<engine::BoxCollider>();
  }
  engine::TestWorld world{Register};
};

TEST_F(JetSki, SlowMotionZoneSlowsTimeUntilABodyLeaves) {
  auto* zone = world.Create("SlowZone")->AddComponent<slow_motion>();
  engine::Collider& craft = Body("JETSKI", "JET");
  engine::Collider& wave = Body("Wave", "Untagged");
  world.Step(1, kDt);
  zone->OnTriggerEnter(wave);  // only the jet ski slows time
  EXPECT_EQ(Time::timeScale, 1);
  zone->OnTriggerEnter(craft);
  EXPECT_EQ(Time::timeScale, slow_motion::kSlow);
  zone->OnTriggerEnter(wave);
  zone->OnTriggerExit(wave);    // one of the two leaves: full speed again, though the craft is still inside
  world.StepSeconds(1.7, kDt);  // 0.34 s of game time
  EXPECT_EQ(Time::timeScale, slow_motion::kSlow);
  // Another 0.1 s at a fifth of full speed brings the count from 0.34 to 0.36 s of game time, and
  // the reset falls in between.
  world.StepSeconds(0.1, kDt);
  EXPECT_EQ(Time::timeScale, 1);
}

TEST_F(JetSki, APauseInsideTheZoneHoldsTheReturnToFullSpeed) {
  auto* zone = world.Create("SlowZone")->AddComponent<slow_motion>();
  engine::Collider& craft = Body("JETSKI", "JET");
  world.Step(1, kDt);
  zone->OnTriggerEnter(craft);
  zone->OnTriggerExit(craft);
  world.StepSeconds(1, kDt);  // 0.2 s of game time
  Time::timeScale = 0;        // paused
  world.StepSeconds(5, kDt);
  EXPECT_EQ(Time::timeScale, 0);
  // The pause added nothing to the 0.2 s counted so far; 0.8 s more at 0.2 gives 0.36 s, past the
  // point where the reset is due. Counted in real time, the reset would have ended the pause by
  // itself.
  Time::timeScale = slow_motion::kSlow;  // resumed into the slow motion
  world.StepSeconds(0.8, kDt);
  EXPECT_EQ(Time::timeScale, 1);
}

TEST_F(JetSki, RampStuntFlipsPassesTheTilesMarksTheLandingAndEnds) {
  GameObject* jet = world.Create("JETSKI");
  jet->transform().SetPosition({0, 31, 0});
  GameObject* holder = world.Create("0A");
  GameObject* cam = world.Create("CameraX", holder);
  cam->SetActive(false);
  GameObject* dome = world.Create("Dome");
  dome->transform().SetPosition({0, 20, 0});
  std::vector<engine::BoxCollider*> tiles;
  for (int k = 1; k <= 4; ++k)
    tiles.push_back(world.Create("Tile" + std::to_string(k))->AddComponent<engine::BoxCollider>());
  auto* ramp = world.Create("Ramp")->AddComponent<jet_ski_stunt_1>();
  engine::Collider& craft = *jet->AddComponent<engine::BoxCollider>();
  jet->SetTag("JET");
  // The ramp is handed no references: it finds the craft, camera, dome and tiles itself, and has
  // the craft after one frame.
  world.Step(1, kDt);
  ASSERT_EQ(ramp->jetski.get(), jet);

  ramp->OnTriggerEnter(craft);
  EXPECT_TRUE(cam->activeSelf());
  EXPECT_TRUE(ramp->b_coll_on);
  world.Step(2, kDt);
  for (auto* t : tiles) EXPECT_TRUE(t->isTrigger());
  world.StepSeconds(0.75, kDt);  // half the flip
  EXPECT_NEAR(jet->transform().localEulerAngles().x, 21.5f, 1.5f);

  Time::timeScale = 0.2f;
  ramp->OnTriggerExit(craft);
  jet->transform().SetPosition({12, 25, 40});  // coming down
  world.Step(1, kDt);
  EXPECT_FALSE(ramp->b_coll_on);
  EXPECT_TRUE(ramp->b_coll_on2);
  // The dome follows the craft in x and z and keeps its own height of 20.
  EXPECT_EQ(dome->transform().position(), Vector3(12, 20, 40));
  world.StepSeconds(2, kDt);  // 0.4 s of game time: the exit's reset to full speed
  EXPECT_EQ(Time::timeScale, 1);
  for (auto* t : tiles) EXPECT_TRUE(t->isTrigger());
  // At 25 the tiles stayed passable for two seconds: height ends this phase, not time. Rising to
  // 31 makes them solid again and clears b_coll_on2, while the camera stays on for about one more
  // second.
  jet->transform().SetPosition({12, 31, 60});  // back above the stunt height
  world.Step(1, kDt);
  EXPECT_FALSE(ramp->b_coll_on2);
  for (auto* t : tiles) EXPECT_FALSE(t->isTrigger());
  EXPECT_TRUE(cam->activeSelf());
  world.StepSeconds(1.05, kDt);
  EXPECT_FALSE(cam->activeSelf());
}

TEST_F(JetSki, ARampIgnoresOtherBodies) {
  auto* ramp = world.Create("Ramp")->AddComponent<jet_ski_stunt_1>();
  GameObject* holder = world.Create("0A");
  GameObject* cam = world.Create("CameraX", holder);
  cam->SetActive(false);
  world.Step(1, kDt);
  ramp->OnTriggerEnter(Body("Ball", "Untagged"));
  EXPECT_FALSE(cam->activeSelf());
  EXPECT_FALSE(ramp->b_coll_on);
}

class Rider : public JetSki {
 protected:
  void SetUp() override {
    for (const char* name : {"Gas", "Brake", "Left", "Right"})
      pedals_[name] = world.Create(name)->AddComponent<engine::Pedal>();
    craft_ = world.Create("JETSKI");
    body_ = craft_->AddComponent<engine::Rigidbody>();
    body_->SetUseGravity(false);
    craft_->AddComponent<engine::BoxCollider>();
    vehicle_ = craft_->AddComponent<engine::CarController>();
    vehicle_->SetEnabled(false);  // the test sets the speed itself
    GameObject* boat = world.Create("Rider", craft_);
    clips_ = boat->AddComponent<engine::Animation>();
    // Otherwise the default clip could start by itself, and isPlaying() would be true before a
    // pedal had any effect.
    clips_->playAutomatically = false;
    for (const char* clip : {"Boatani", "Left", "Right"}) {
      auto c = std::make_shared<engine::AnimationClip>();
      // Longer than the waits in the Rider tests, so a clip that stops was stopped by the code and
      // did not run out.
      c->length = 10;
      clips_->AddClip(c, clip);
    }
    clips_->SetDefaultClip("Boatani");
    surfer_ = boat->AddComponent<watersurfer>();
    surfer_->ship = craft_;
    surfer_->boat = boat;
    world.Step(1, kDt);
  }
  void Ride(float kmh) {
    // From km/h to m/s: Ride(20) gives about 5.56 m/s along z.
    body_->SetVelocity(Vector3::forward() * (kmh / 3.6f));
    world.Step(3, kDt);
  }
  std::map<std::string, engine::Pedal*> pedals_;
  GameObject* craft_ = nullptr;
  engine::Rigidbody* body_ = nullptr;
  engine::CarController* vehicle_ = nullptr;
  engine::Animation* clips_ = nullptr;
  watersurfer* surfer_ = nullptr;
};

TEST_F(Rider, ClipsFollowThePedalsOnlyOnceMoving) {
  pedals_["Gas"]->pressed = true;
  pedals_["Right"]->pressed = true;
  Ride(2.9f);
  EXPECT_FALSE(clips_->isPlaying());
  Ride(20);
  EXPECT_TRUE(clips_->IsPlaying("Boatani"));  // gas with a lean: the throttle wins
  EXPECT_FLOAT_EQ((*clips_)["Boatani"].speed, 1);
  pedals_["Gas"]->pressed = false;
  Ride(20);
  EXPECT_TRUE(clips_->IsPlaying("Right"));
  pedals_["Right"]->pressed = false;
  pedals_["Left"]->pressed = true;
  Ride(20);
  EXPECT_TRUE(clips_->IsPlaying("Left"));
  pedals_["Left"]->pressed = false;
  vehicle_->reverseGear = true;
  pedals_["Brake"]->pressed = true;
  Ride(10);
  EXPECT_TRUE(clips_->IsPlaying("Boatani"));
  EXPECT_FLOAT_EQ((*clips_)["Boatani"].speed, -1);
  // Brake and reverse gear are still on, so it is the low speed alone that stops the clip.
  Ride(1);
  EXPECT_FALSE(clips_->isPlaying());
}

TEST_F(Rider, LettingGoOfTheGasStopsTheEngineTwoSecondsLater) {
  // The craft has to be moving: at very low speed the clips stop anyway, and the two-second delay
  // could not be seen.
  Ride(20);  // gliding on with no pedal held
  surfer_->racedown();
  EXPECT_TRUE(clips_->IsPlaying("Boatani"));
  // race() is the release and racedown() the press. The clip still plays after 1.9 s and has
  // stopped by 2.1 s.
  surfer_->race();
  world.StepSeconds(1.9, kDt);
  EXPECT_TRUE(clips_->IsPlaying("Boatani"));
  world.StepSeconds(0.2, kDt);
  EXPECT_FALSE(clips_->IsPlaying("Boatani"));
}

TEST_F(JetSki, PulseSwellsAndShrinksForEver) {
  GameObject* o = world.Create("Buoy");
  o->AddComponent<timescale>();
  float low = 10, high = 0;
  for (int k = 0; k < 240; ++k) {
    world.Step(1, kDt);
    low = std::min(low, o->transform().localScale().x);
    high = std::max(high, o->transform().localScale().x);
  }
  EXPECT_GT(high, 2.8f);
  EXPECT_LT(low, 1.1f);
  // After four seconds there is still one tween, so the pulse repeats itself and does not pile up
  // a new one each frame.
  EXPECT_EQ(engine::Tween::Count(o), 1);
}

}  // namespace
}  // namespace game::test

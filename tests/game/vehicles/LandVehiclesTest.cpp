/*
 * Feeds buttons and frames to the land vehicles and compares the resulting input, angles and
 * distances with rates worked out from the frame time. The handlers a finger would trigger are
 * called directly, and their effect is read after the world has been stepped. Some components find
 * their objects by name, so the names given here are part of the setup.
 */
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/PointerEventData.h"
#include "engine/vehicles/BikeController.h"
#include "game/motion/LoopRotate_X.h"
#include "game/register.h"
#include "game/vehicles/CYCLEMOVE.h"
#include "game/vehicles/CapsuleManController1.h"
#include "game/vehicles/Controller_bike_zee.h"
#include "game/vehicles/TyreRotation.h"
#include "game/vehicles/bicycle_p_control.h"
#include "game/vehicles/camermovementt.h"

namespace game::test {
namespace {

using engine::GameObject;
using engine::Vector3;

constexpr float kDt = 1.0f / 60;

struct BikePedals {
  explicit BikePedals(engine::TestWorld& world) {
    bike = world.Spawn<engine::BikeController>("Bike");
    for (const char* name : {"Gas", "Brake", "Left", "Right", "Shift"}) {
      auto* pedal = world.Spawn<Controller_bike_zee>(name);
      // The five controllers are set up alike and differ only in the name of their object, which
      // decides the role each plays.
      pedal->PLAYER = &bike->gameObject();
      pedals.push_back(pedal);
    }
  }
  Controller_bike_zee& operator[](const char* name) {
    for (auto* p : pedals)
      if (p->gameObject().name() == name) return *p;
    // An unknown name ends the test here instead of returning a reference to nothing.
    throw std::runtime_error(name);
  }
  engine::BikeController* bike;
  std::vector<Controller_bike_zee*> pedals;
};

TEST(BikePedals, ATapGivesOneFramesWorthOfInputAndSteeringActsOnlyAboveAFifth) {
  engine::TestWorld world{Register};
  BikePedals p(world);
  engine::PointerEventData press;
  p["Gas"].OnPointerDown(press);
  world.Step(1, kDt);
  p["Gas"].OnPointerUp(press);
  // Input grows by 5 a second: one frame of 1/60 s gives 0.083.
  EXPECT_NEAR(p["Gas"].input, kDt * 5, 1e-5);
  EXPECT_NEAR(p.bike->forwardThrottle, kDt * 5, 1e-5);
  world.Step(1, kDt);
  EXPECT_NEAR(p["Gas"].input, 0, 1e-5) << "and decays at the same rate";

  p["Left"].OnPointerDown(press);
  world.Step(2, kDt);  // 0.17 of input: not yet a turn
  EXPECT_EQ(p.bike->steering, 0);
  // Six frames in all give 0.5, past the fifth where steering begins; left is negative.
  world.Step(4, kDt);
  EXPECT_LT(p.bike->steering, -0.2f);
  p["Left"].OnPointerUp(press);
  world.StepSeconds(0.25, kDt);
  EXPECT_EQ(p.bike->steering, 0) << "straight once both steering pedals have let go";

  p["Brake"].OnPointerDown(press);
  // 0.3 s at 5 a second would be 1.5; the result of -1 shows that the input is capped.
  world.StepSeconds(0.3, kDt);
  EXPECT_EQ(p.bike->forwardThrottle, 0);
  EXPECT_NEAR(p.bike->backwardThrottle, -1, 1e-5);
  p["Shift"].OnPointerDown(press);
  world.StepSeconds(0.1, kDt);
  EXPECT_TRUE(p.bike->shift);
}

TEST(PedalCart, BothTurnButtonsCancelTheTurnButSpinTheWheelsTwice) {
  engine::TestWorld world{Register};
  auto* cart = world.Spawn<CapsuleManController1>("Cart");
  GameObject* wheel = world.Create("Plane033");
  cart->rightdown();
  cart->leftdown();
  world.Step(10, kDt);
  EXPECT_NEAR(cart->transform().eulerAngles().y, 0, 1e-3);
  // Each held button turns the wheel at 150 degrees a second: 2 x 150 x 10/60 = 50 degrees. The
  // cart's own turns are opposite and add up to nothing.
  EXPECT_NEAR(wheel->transform().localEulerAngles().x, 2 * 150 * 10 * kDt, 0.05f);
  cart->leftup();
  cart->rightup();
  // Made only now, after the cart has run for ten frames, so the cart has to look it up later than
  // its start.
  GameObject* body = world.Create("ice cram cycle");
  cart->movedown();
  world.Step(30, kDt);
  EXPECT_NEAR(body->transform().position().z, 2 * 30 * kDt, 1e-3);
}

TEST(ShowcaseCamera, TheFirstFramesTimeFixesTheStepForGood) {
  engine::TestWorld world{Register};
  GameObject* target = world.Create("Target");
  target->transform().SetPosition(Vector3(0, 0, 50));
  auto* cam = world.Spawn<camermovementt>("Cam");
  cam->target = target;
  world.Step(1, 0.1f);  // a slow first frame
  // A starting speed of 2.5 times 0.1 s. The next frame is six times shorter yet moves the camera
  // just as far, so speed is distance per frame from then on.
  EXPECT_NEAR(cam->speed, 0.25f, 1e-6);
  const Vector3 before = cam->transform().position();
  world.Step(1, kDt);
  EXPECT_NEAR((cam->transform().position() - before).magnitude(), 0.25f, 1e-3);
}

TEST(BicyclePedals, TheCrankSpinsAtTheBikesSpeed) {
  engine::TestWorld world{Register};
  GameObject* bicycle = world.Create("Bicycle");
  auto* body = bicycle->AddComponent<engine::Rigidbody>();
  body->SetUseGravity(false);
  bicycle->AddComponent<engine::BikeController>();
  GameObject* crank = world.Create("Crank", bicycle);
  bicycle->AddComponent<bicycle_p_control>()->pedal = crank;
  world.Step(1, kDt);
  auto* spin = crank->GetComponent<LoopRotate_X>();
  ASSERT_NE(spin, nullptr) << "the crank gets its spin at start";
  EXPECT_NEAR(spin->speed, 0, 1e-4);
  body->SetVelocity(Vector3(0, 0, 5));  // 18 km/h along the bike's heading
  world.Step(2, kDt);
  EXPECT_NEAR(spin->speed, 18, 0.5f);
}

TEST(TyreSpin, HalfATurnASecondAboutTheAxle) {
  engine::TestWorld world{Register};
  auto* tyre = world.Spawn<TyreRotation>("Tyre");
  world.Step(15, kDt);  // a quarter of a second: 45 degrees
  EXPECT_NEAR(tyre->transform().localEulerAngles().x, 45, 0.01f);
  EXPECT_NEAR(tyre->transform().localEulerAngles().y, 0, 0.01f);
}

TEST(StraightRun, TheTruckDrivesOneStretchInNinetySecondsOverAndOver) {
  engine::TestWorld world{Register};
  GameObject* truck = world.Create("Model_Truck");
  world.Spawn<CYCLEMOVE>("Run");
  world.StepSeconds(45, 0.1f);
  // About 450 frames have asked for the run by now; if each one restarted it, the truck would
  // still be near the start.
  EXPECT_NEAR(truck->transform().localPosition().z, 104, 0.5f) << "half way; asked again every frame";
  world.StepSeconds(50, 0.1f);
  // 95 s is 5 s into the second run: 208 x 5/90 = 11.56 from the start.
  EXPECT_NEAR(truck->transform().localPosition().z, 208 * 5 / 90.0f, 0.5f)
      << "and round again from the start";
}

}  // namespace
}  // namespace game::test

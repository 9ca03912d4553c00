/*
 * Drives land craft and boats by pedals or by an input override and checks speed caps, steering,
 * floating, ride height, sound and the search for pedals. A test lays its surface, makes the
 * pedals, builds the craft, sets its fields and then steps frames. Speeds are in km/h, while
 * positions are in metres. Where a limit has to hold the whole way, the test steps one frame at a
 * time and keeps the extreme value, because the last frame alone would hide a brief overshoot. The
 * pedals hold their state until the test changes it, so a control pressed early goes on acting
 * through later steps.
 */
#include <algorithm>
#include <cmath>

#include "VehicleKit.h"
#include "engine/audio/AudioSource.h"
#include "engine/math/Mathf.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine::test {
namespace {

// Takes in pitch and roll together and is blind to heading, so a boat can be turning while this
// stays near 0.
float TiltDegrees(const Transform& t) {
  return Vector3::Angle(t.up(), Vector3::up());
}

// The raw angle wraps at a full turn, so the tests compare it through Mathf::DeltaAngle: 350
// against 0 then reads as -10.
float Yaw(const Transform& t) {
  return t.eulerAngles().y;
}

struct CapCase {
  CraftKind kind;
  float cap;  // km/h
};

// Each pair of kind and cap runs as a test of its own, with a fresh world.
class SpeedCap : public VehicleTest, public ::testing::WithParamInterface<CapCase> {};

TEST_P(SpeedCap, GasReachesTheCapAndNeverPassesIt) {
  const CapCase c = GetParam();
  if (c.kind == CraftKind::Land) {
    // At 70 km/h a craft covers up to 389 m in the 20 s below, which is why the strip is so long.
    Ground(0, 300, {40, 1, 800});
  } else {
    Water(0);
  }
  Pedals();
  // A boat of 2000 kg floats with its centre a quarter metre above the surface.
  CarController* car = Craft("Craft", {0, c.kind == CraftKind::Boat ? 0.25f : 0, 0}, c.kind, 2000);
  car->maxspeed = c.cap;
  // Strong enough for a boat to beat the water's drag up to the cap.
  car->acceleration = c.kind == CraftKind::Boat ? 20 : 6;
  gas->pressed = true;
  float fastest = 0;
  for (int f = 0; f < FramesFor(20); ++f) {
    Frames(1);
    fastest = std::max(fastest, car->speed());
  }
  EXPECT_LE(fastest, c.cap + 0.01f) << "over the cap beyond rounding";
  // Boats lose a little to the water's drag in each step after the drive has set the speed.
  EXPECT_GT(car->speed(), c.cap * (c.kind == CraftKind::Boat ? 0.97f : 0.999f));
  // speed() carries no sign, so the position has to show which way the craft went.
  EXPECT_GT(car->gameObject().transform().position().z, 0) << "driven forwards";
}

INSTANTIATE_TEST_SUITE_P(Caps, SpeedCap,
                         ::testing::Values(CapCase{CraftKind::Land, 15}, CapCase{CraftKind::Land, 20},
                                           CapCase{CraftKind::Land, 45}, CapCase{CraftKind::Land, 70},
                                           CapCase{CraftKind::Boat, 20}, CapCase{CraftKind::Boat, 60}),
                         [](const auto& info) {
                           // Gives names such as Land15 and Boat60. The cast drops decimals, and
                           // the names must be unique, so two caps of one kind may not differ only
                           // after the point.
                           return std::string(info.param.kind == CraftKind::Land ? "Land" : "Boat") +
                                  std::to_string(static_cast<int>(info.param.cap));
                         });

TEST_F(VehicleTest, LoweringTheCapWhileFastSlowsTheCraftAtOnce) {
  // The ship's throttle lever drops the cap from 60 to 20 with the ship at full speed.
  Ground();
  Pedals();
  CarController* car = Craft("Ship", {}, CraftKind::Land);
  car->maxspeed = 60;
  gas->pressed = true;
  Frames(FramesFor(10));
  // Stops the test here if the craft is not near 60, since a slow one would meet the lower cap
  // without being slowed.
  ASSERT_GT(car->speed(), 59);
  car->maxspeed = 20;
  // A single frame has to take off the whole 40 km/h, so the cap acts as a hard limit and not as
  // gentle braking.
  Frames(1);
  EXPECT_LE(car->speed(), 20 + 1e-3f);
}

TEST_F(VehicleTest, BrakingStopsTheCraftWithoutBackingUp) {
  Ground();
  Pedals();
  CarController* car = Craft("Truck", {}, CraftKind::Land);
  car->maxspeed = 50;
  gas->pressed = true;
  Frames(FramesFor(6));
  ASSERT_GT(car->speed(), 45);
  gas->pressed = false;
  brake->pressed = true;
  float lowest = 0;
  for (int f = 0; f < FramesFor(5); ++f) {
    Frames(1);
    // Starting from 0, this only moves when signedSpeed() goes negative, that is, when the brake
    // pushes the craft backwards.
    lowest = std::min(lowest, car->signedSpeed());
  }
  EXPECT_GE(lowest, -1e-3f);
  EXPECT_LT(car->speed(), 1e-3f);
  const float z = car->transform().position().z;
  Frames(FramesFor(2));
  EXPECT_NEAR(car->transform().position().z, z, 1e-3f) << "held still while the brake stays on";
}

TEST_F(VehicleTest, ReverseGearWithGasDrivesBackwardsUnderItsOwnCap) {
  Ground();
  Pedals();
  CarController* car = Craft("Truck", {}, CraftKind::Land);
  car->maxspeed = 60;
  // Far below maxspeed, so a craft that used the forward cap in reverse would show at once.
  car->maxReverseSpeed = 12;
  car->reverseGear = true;
  gas->pressed = true;
  float fastest = 0;
  for (int f = 0; f < FramesFor(8); ++f) {
    Frames(1);
    fastest = std::max(fastest, car->speed());
  }
  EXPECT_LT(car->signedSpeed(), -11.9f);
  EXPECT_LE(fastest, 12 + 1e-3f);
  // 12 km/h is 3.33 m/s, at most about 27 m in 8 s, which leaves room for picking up speed.
  EXPECT_LT(car->transform().position().z, -10);
}

TEST_F(VehicleTest, CoastingSlowsGraduallyToAStop) {
  Ground();
  Pedals();
  CarController* car = Craft("Truck", {}, CraftKind::Land);
  car->maxspeed = 40;
  gas->pressed = true;
  Frames(FramesFor(5));
  gas->pressed = false;
  float last = car->speed();
  ASSERT_GT(last, 39);
  Frames(FramesFor(1));
  EXPECT_LT(car->speed(), last);
  EXPECT_GT(car->speed(), last - 10) << "coasting is gentler than braking";
  // At the first pass last still holds the speed from before the coasting began; from then on each
  // frame is held to the one before it, so a small surge anywhere fails.
  for (int f = 0; f < FramesFor(12); ++f) {
    Frames(1);
    EXPECT_LE(car->speed(), last + 1e-4f);
    last = car->speed();
  }
  EXPECT_LT(car->speed(), 1e-3f);
}

TEST_F(VehicleTest, LandCraftTurnsOnlyWhileMoving) {
  Ground();
  Pedals();
  CarController* truck = Craft("Truck", {}, CraftKind::Land);
  // Stays pressed to the end of the test, so in the second half the gas is the one thing that
  // changes.
  right->pressed = true;
  Frames(FramesFor(2));
  EXPECT_NEAR(Mathf::DeltaAngle(0, Yaw(truck->transform())), 0, 0.1f) << "a parked truck does not turn";
  gas->pressed = true;
  Frames(FramesFor(2));
  EXPECT_GT(Mathf::DeltaAngle(0, Yaw(truck->transform())), 10) << "right turns the nose towards +x";
}

TEST_F(VehicleTest, BoatTurnsWhenStill) {
  Water(0);
  Pedals();
  CarController* boat = Craft("Boat", {0, 0.25f, 0}, CraftKind::Boat, 2000);
  // Lets the boat float for a second before steering. The gas is left alone throughout, so the
  // turn cannot come from forward drive.
  Frames(FramesFor(1));
  left->pressed = true;
  Frames(FramesFor(2));
  EXPECT_LT(Mathf::DeltaAngle(0, Yaw(boat->transform())), -10);
}

TEST_F(VehicleTest, BoatSettlesAtItsDraftAndStaysUprightWhileTurning) {
  WaterVolume* water = Water(2);
  Pedals();
  // 2000 kg in an 8 m^3 hull: a quarter of its 1 m height under water.
  CarController* boat = Craft("Boat", {0, 3, 0}, CraftKind::Boat, 2000);
  // Tilted by 10 degrees and dropped from above its floating height, so it has to right itself as
  // well as settle.
  boat->transform().SetRotation(Quaternion::Euler(0, 0, 10));
  Frames(FramesFor(12));
  const Transform& t = boat->transform();
  // The hull is 1 m high, so its bottom is 0.5 below the centre. With the surface at 2, a boat
  // resting at y = 2.25 has its bottom at 1.75, a draft of 0.25.
  EXPECT_NEAR(water->surfaceLevel() - (t.position().y - 0.5f), 0.25f, 0.03f);
  EXPECT_LT(TiltDegrees(t), 1);

  boat->maxspeed = 60;
  gas->pressed = true;
  right->pressed = true;
  float worstTilt = 0;
  float turned = 0;
  float yaw = Yaw(t);
  for (int f = 0; f < FramesFor(20); ++f) {
    Frames(1);
    worstTilt = std::max(worstTilt, TiltDegrees(t));
    // Adds up the small turns, since the yaw alone cannot tell a full circle from none. A step
    // from 350 to 10 adds 20, where plain subtraction would give -340.
    turned += Mathf::DeltaAngle(yaw, Yaw(t));
    yaw = Yaw(t);
  }
  EXPECT_GT(turned, 360) << "went round at least once";
  EXPECT_LT(worstTilt, 5);
  // The tolerance is wider than at rest, as the boat is under way and turning here.
  EXPECT_NEAR(water->surfaceLevel() - (t.position().y - 0.5f), 0.25f, 0.08f);
  EXPECT_GT(boat->speed(), 20);
}

// Boats dropped flat onto the water from 2.5 m: undamped, the buoyancy throws one back out of the water; with
// heave damping it settles at its draft without leaving the water again.
TEST_F(VehicleTest, HeaveDampingSettlesASplashDownInsteadOfBouncingOut) {
  struct Case {
    float heaveDamping;
    bool leavesTheWaterAgain;
  };
  constexpr Case kCases[] = {{0, true}, {4, false}};
  WaterVolume* water = Water(2);
  const float surface = water->surfaceLevel(), draft = 0.25f;
  std::vector<CarController*> boats;
  for (size_t k = 0; k < std::size(kCases); ++k) {
    // Set 20 m apart in x, the boats fall into the same water side by side without touching.
    boats.push_back(Craft("Boat" + std::to_string(k), {20.0f * k, surface + 2.5f, 0}, CraftKind::Boat, 2000));
    boats.back()->heaveDamping = kCases[k].heaveDamping;
  }
  std::vector<bool> touched(boats.size()), outAgain(boats.size());
  for (int f = 0; f < FramesFor(8); ++f) {
    Frames(1);
    for (size_t k = 0; k < boats.size(); ++k) {
      const float bottom = boats[k]->transform().position().y - 0.5f;
      // Leaving counts only once the bottom has been deeper than the resting draft, so the fall
      // from above is not taken for a bounce. The 5 cm margin keeps a hull that just grazes the
      // surface from counting.
      if (touched[k]) outAgain[k] = outAgain[k] || bottom > surface + 0.05f;
      touched[k] = touched[k] || bottom < surface - draft;
    }
  }
  for (size_t k = 0; k < boats.size(); ++k) {
    SCOPED_TRACE(kCases[k].heaveDamping);
    // Without this, a damped boat that had not reached the water would pass as one that did not
    // bounce.
    ASSERT_TRUE(touched[k]);
    EXPECT_EQ(outAgain[k], kCases[k].leavesTheWaterAgain);
    // The undamped boat may still be bobbing after 8 s, so only the damped one is held to its
    // draft.
    if (!kCases[k].leavesTheWaterAgain) {
      EXPECT_NEAR(boats[k]->transform().position().y - 0.5f, surface - draft, 0.03f);
    }
  }
}

TEST_F(VehicleTest, TruckCrossesATriangleRoadWithoutVerticalKicks) {
  Ground(0, -50, {40, 1, 100});
  MeshCollider* road = MeshRoad(0, 300, 12, 1.5f);
  Pedals();
  // Starting 0.37 off the centre line puts the wheels at x = -0.73 and 1.47, so the two sides do
  // not cross the road's triangles as mirror images.
  CarController* truck = Craft("Truck", {0.37f, 0, -40}, CraftKind::Land, 4000, {2.4f, 1.6f, 6});
  truck->wheels = {{-1.1f, 0, 2.6f}, {1.1f, 0, 2.6f}, {-1.1f, 0, -2.6f}, {1.1f, 0, -2.6f}};
  truck->maxspeed = 70;
  Rigidbody& rb = Body(truck);
  // The truck comes to rest on its wheels before the gas, so the drop at the start does not mix
  // with the drive.
  Frames(FramesFor(1));
  gas->pressed = true;
  float worstRise = 0, lowest = 1e9f, highest = -1e9f;
  int onRoad = 0;
  while (truck->transform().position().z < 280) {
    Frames(1);
    const Vector3 p = truck->transform().position();
    // Leaves out the run-up from z = -40 and the first metres of the crossing; the extremes below
    // come from z = 5 to 280.
    if (p.z < 5 || p.z > 280) continue;
    ++onRoad;
    // Takes the size of the vertical speed, so a drop counts as much as a kick upwards.
    worstRise = std::max(worstRise, std::fabs(rb.velocity().y));
    lowest = std::min(lowest, p.y);
    highest = std::max(highest, p.y);
    ASSERT_LT(onRoad, 2000) << "the truck got stuck at z = " << p.z;
  }
  // Shows that the extremes rest on real readings: with no samples, worstRise would still be 0 and
  // pass.
  EXPECT_GT(onRoad, 100);
  EXPECT_LT(worstRise, 0.05f);
  // The height is checked besides the vertical speed, because a slow sink or climb would stay
  // under the speed limit above.
  EXPECT_NEAR(lowest, truck->rideHeight, 0.05f);
  EXPECT_NEAR(highest, truck->rideHeight, 0.05f);
  EXPECT_GT(truck->speed(), 69);
  RaycastHit hit;
  // The ray starts 0.2 above the truck's origin and points down. Finding the mesh here shows that
  // the smooth ride was not over some other ground.
  ASSERT_TRUE(Physics::Raycast(truck->transform().position() + Vector3{0, 0.2f, 0}, Vector3::down(), hit));
  EXPECT_EQ(hit.collider.get(), road) << "the ground under the truck is the triangle road";
}

TEST_F(VehicleTest, SetSpeedZeroStopsTheCraft) {
  Ground();
  Pedals();
  CarController* car = Craft("Ship", {}, CraftKind::Land);
  car->maxspeed = 60;
  gas->pressed = true;
  Frames(FramesFor(5));
  ASSERT_GT(car->speed(), 50);
  // Released first, or the gas would drive the craft off again in the frames after SetSpeed.
  gas->pressed = false;
  car->SetSpeed(0);
  // Read before a frame has run: SetSpeed takes effect within the call, here and for 36 below.
  EXPECT_LT(car->speed(), 1e-3f);
  const float z = car->transform().position().z;
  Frames(2);
  EXPECT_LT(car->speed(), 1e-3f);
  EXPECT_NEAR(car->transform().position().z, z, 1e-3f);
  car->SetSpeed(36);
  EXPECT_NEAR(car->speed(), 36, 1e-3f);
}

TEST_F(VehicleTest, KinematicCraftIsLeftAlone) {
  Ground();
  Pedals();
  CarController* car = Craft("Ship", {}, CraftKind::Land);
  gas->pressed = true;
  right->pressed = true;
  Frames(FramesFor(3));
  // Gas and right stay pressed, so a controller that still moved or turned the craft would show in
  // the exact comparisons below. The SetSpeed(50) has to be ignored as well.
  Body(car).SetIsKinematic(true);
  const Vector3 p = car->transform().position();
  const Quaternion q = car->transform().rotation();
  Frames(FramesFor(2));
  car->SetSpeed(50);
  Frames(FramesFor(1));
  EXPECT_EQ(car->transform().position(), p);
  EXPECT_EQ(car->transform().rotation(), q);
  EXPECT_LT(car->speed(), 1e-3f);
  Body(car).SetIsKinematic(false);
  // The pedals were held all along, so driving resumes without a new press.
  Frames(FramesFor(2));
  EXPECT_GT(car->speed(), 10) << "drives again once the game lets it go";
}

TEST_F(VehicleTest, SoundSettingsReachTheSourcesEveryFrame) {
  Ground();
  Pedals();
  CarController* car = Craft("Ship", {}, CraftKind::Land);
  car->maxspeed = 30;
  auto* engine = world.Spawn<AudioSource>("Engine", &car->gameObject());
  auto* brakes = world.Spawn<AudioSource>("Brakes", &car->gameObject());
  auto* crash = world.Spawn<AudioSource>("Crash", &car->gameObject());
  car->engineSound = engine;
  car->brakeSound = brakes;
  car->crashSound = crash;
  // The ship's steering values.
  car->maxBrakeSoundVolume = 0.2f;
  car->maxCrashSoundVolume = 0.5f;
  car->maxEngineSoundPitch = 2;
  car->maxEngineSoundVolume = 0.05f;
  // The minimum is above the maximum here. The two are the values at rest and at the cap, not
  // bounds: the volume goes from 0.85 down to 0.05 as the speed rises, and sorting or clamping
  // them would break this.
  car->minEngineSoundVolume = 0.85f;
  car->minEngineSoundPitch = 0.75f;
  Frames(1);
  EXPECT_FLOAT_EQ(engine->volume, 0.85f);
  EXPECT_FLOAT_EQ(engine->pitch, 0.75f);
  EXPECT_FLOAT_EQ(brakes->volume, 0);
  EXPECT_FLOAT_EQ(crash->volume, 0);

  gas->pressed = true;
  Frames(FramesFor(4));
  ASSERT_GT(car->speed(), 29.9f);
  EXPECT_NEAR(engine->volume, 0.05f, 1e-3f);
  EXPECT_NEAR(engine->pitch, 2, 1e-3f);

  gas->pressed = false;
  brake->pressed = true;
  Frames(3);
  EXPECT_GT(brakes->volume, 0.1f);
  EXPECT_LE(brakes->volume, 0.2f);

  // The cannon view mutes the vehicle: all six to zero.
  car->maxBrakeSoundVolume = car->maxCrashSoundVolume = car->maxEngineSoundPitch = car->maxEngineSoundVolume =
      car->minEngineSoundVolume = car->minEngineSoundPitch = 0;
  Frames(1);
  // The brake is still held, so its silence comes from the new limit and not from a released
  // pedal.
  EXPECT_EQ(engine->volume, 0);
  EXPECT_EQ(engine->pitch, 0);
  EXPECT_EQ(brakes->volume, 0);
  EXPECT_EQ(crash->volume, 0);
}

TEST_F(VehicleTest, HardContactSoundsTheCrashInProportionToTheImpact) {
  Ground();
  Pedals();
  GameObject* wall = world.Create("Wall");
  wall->transform().SetPosition({0, 1.5f, 30});
  wall->AddComponent<BoxCollider>()->SetSize({20, 3, 1});
  CarController* car = Craft("Truck", {}, CraftKind::Land);
  auto* crash = world.Spawn<AudioSource>("Crash", &car->gameObject());
  car->crashSound = crash;
  car->maxCrashSoundVolume = 0.5f;
  car->crashSpeed = 8;
  car->maxspeed = 40;
  gas->pressed = true;
  Frames(FramesFor(6));
  EXPECT_LT(car->transform().position().z, 30) << "stopped by the wall";
  EXPECT_GT(crash->volume, 0.4f);
  EXPECT_LE(crash->volume, 0.5f);
  // The limit also reaches a crash that is already sounding, within one frame.
  car->maxCrashSoundVolume = 0;
  Frames(1);
  EXPECT_EQ(crash->volume, 0);
}

TEST_F(VehicleTest, InputOverrideDrivesInsteadOfThePedals) {
  Ground();
  Pedals();
  CarController* car = Craft("Rival", {}, CraftKind::Land);
  brake->pressed = true;
  // The brake stays pressed from before this call to the end of the test, so clearing the override
  // is the only change that can stop the car.
  car->SetInputOverride(1, 0, 0);
  Frames(FramesFor(3));
  EXPECT_GT(car->speed(), 20) << "the held brake pedal is the player's, not this car's";
  car->ClearInputOverride();
  Frames(FramesFor(3));
  EXPECT_LT(car->speed(), 1e-3f) << "back on the pedals, the brake stops it";
}

TEST_F(VehicleTest, PedalsAreFoundOnceAndAgainOnlyAfterOneIsGone) {
  Ground();
  Pedals();
  CarController* car = Craft("Ship", {}, CraftKind::Land);
  // One frame with a single "Gas" in the world lets the craft find that pedal before the second
  // one exists.
  Frames(1);
  // A new "Gas" replaces the old one, as when the controls are rebuilt: the car follows once the old dies.
  Pedal* spare = MakePedal("Gas");
  spare->pressed = true;
  Frames(FramesFor(1));
  EXPECT_LT(car->speed(), 1e-3f) << "still reading the first Gas pedal";
  // Losing a pedal makes the craft search again. The spare is already pressed, so it drives as
  // soon as it is found.
  DestroyImmediate(&gas->gameObject());
  Frames(FramesFor(2));
  EXPECT_GT(car->speed(), 10);
}

TEST_F(VehicleTest, PedalsHiddenWhenTheCraftStartsDriveItOnceShown) {
  // The controls are put away while a craft starts (a tutorial in front of the level), then brought back.
  Ground();
  GameObject* controls = world.Create("Controls");
  Pedals();
  for (Pedal* p : {gas, brake, left, right}) p->transform().SetParent(&controls->transform());
  controls->SetActive(false);
  CarController* car = Craft("Ship", {}, CraftKind::Land);
  // The craft runs its first frames with no active pedal, so a search made once at the start and
  // not repeated would leave it undriveable.
  Frames(2);
  controls->SetActive(true);
  gas->pressed = true;
  Frames(FramesFor(2));
  EXPECT_GT(car->speed(), 10);
}

TEST_F(VehicleTest, PressingTheOnScreenPedalDrives) {
  // The pedal is placed in pixels, so the screen size has to be fixed before the press is aimed.
  Screen::SetResolution(1280, 720, false);
  GameObject* canvasObj = world.Create("Controls");
  canvasObj->AddComponent<RectTransform>();
  canvasObj->AddComponent<Canvas>();
  GameObject* gasObj = world.Create("Gas", canvasObj);
  auto* rt = gasObj->AddComponent<RectTransform>();
  // With anchors and pivot at the lower left, the pedal covers x 1000 to 1150 and y 50 to 200.
  rt->anchorMin = rt->anchorMax = rt->pivot = Vector2::zero();
  rt->anchoredPosition = {1000, 50};
  rt->sizeDelta = {150, 150};
  gasObj->AddComponent<Image>();
  Pedal* pedal = gasObj->AddComponent<Pedal>();
  Ground();
  CarController* car = Craft("Ship", {}, CraftKind::Land);
  Frames(1);
  // Goes through the pointer and the canvas, where the other tests write pressed directly.
  world.Press("Gas");
  EXPECT_TRUE(pedal->pressed);
  Frames(FramesFor(1));
  EXPECT_GT(car->speed(), 10);
  EXPECT_GT(pedal->input, 0.99f);
  world.Release("Gas");
  EXPECT_FALSE(pedal->pressed);
  // pressed drops at once, while input moves back over some frames, so the two are checked apart.
  Frames(3);
  EXPECT_LT(pedal->input, 0.99f) << "the pedal travels back";
  // The resolution is shared by the whole process and would otherwise carry over into the next
  // test.
  Screen::Reset();
}

}  // namespace
}  // namespace engine::test

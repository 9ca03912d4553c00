/*
 * Runs the camera, car and shadow helpers frame by frame and measures where they point or move.
 * Each test wires up its objects by reference or by name, steps the world and compares the result
 * with the geometry. The orbiting camera is the odd one: its first frame fixes the distance for
 * the later ones, so the length of that frame matters.
 */
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/math/Quaternion.h"
#include "engine/testing/TestWorld.h"
#include "engine/vehicles/NavAgent.h"
#include "game/register.h"
#include "game/vehicles/SmoothShadowFollow.h"
#include "game/vehicles/cameractive.h"
#include "game/vehicles/camermove.h"
#include "game/vehicles/followcar.h"

namespace game::test {
namespace {

using engine::GameObject;
using engine::Vector3;

constexpr float kDt = 1.0f / 60;

TEST(CameraSwitch, TheFirstPressShowsTheFirstCameraAndTheSecondGoesBack) {
  engine::TestWorld world{Register};
  GameObject* cam = world.Create("HighCam");
  GameObject* cam1 = world.Create("FollowCam");
  cam->SetActive(false);
  auto* button = world.Spawn<cameractive>("CamBtn");
  button->cam = cam;
  button->cam1 = cam1;
  world.Step(1, kDt);
  button->camer();
  EXPECT_TRUE(cam->activeSelf());
  EXPECT_FALSE(cam1->activeSelf());
  button->camer();
  EXPECT_FALSE(cam->activeSelf());
  EXPECT_TRUE(cam1->activeSelf());
}

TEST(OrbitCamera, ItSlidesSidewaysByTheFirstFramesStepAndKeepsLookingAtItsPoint) {
  engine::TestWorld world{Register};
  GameObject* point = world.Create("Point");
  point->transform().SetPosition(Vector3(0, 0, 40));
  auto* cam = world.Spawn<camermove>("ShowcaseCam");
  cam->speed = 3;
  cam->traget = point;
  world.Step(1, 0.05f);  // the first frame fixes the step: 3 x 0.05
  EXPECT_NEAR(cam->speed, 0.15f, 1e-6);
  // These frames last a third of the first. A step worked out anew from 3 would be 3 x 1/60 =
  // 0.05, so a constant 0.15 shows that speed is scaled once and then spent per frame, not per
  // second.
  for (int k = 0; k < 20; ++k) {
    const Vector3 before = cam->transform().position();
    world.Step(1, kDt);
    EXPECT_NEAR((cam->transform().position() - before).magnitude(), 0.15f, 1e-3);
    const Vector3 to = (point->transform().position() - cam->transform().position()).normalized();
    // Above 0.9999 the two directions are less than a degree apart. Without turning, 20 steps of
    // 0.15 would carry the camera 3 units sideways, about 4 degrees off a point 40 away.
    EXPECT_GT(Vector3::Dot(cam->transform().forward(), to), 0.9999f) << "frame " << k;
  }
}

TEST(FollowingCar, ItsAgentHeadsForWhereTheTruckIsEachFrame) {
  engine::TestWorld world{Register};
  GameObject* truck = world.Create("Truck");
  GameObject* car = world.Create("Car");
  auto* agent = car->AddComponent<engine::NavAgent>();
  auto* follow = world.Spawn<followcar>("Follow");
  follow->car = car;
  follow->truck = truck;
  // The second place shows that the destination is renewed and not only set at the start.
  for (const Vector3 at : {Vector3(5, 0, 5), Vector3(30, 0, -12)}) {
    truck->transform().SetPosition(at);
    world.Step(1, kDt);
    EXPECT_NEAR((agent->destination() - at).magnitude(), 0, 1e-4);
  }
}

TEST(FlatShadow, ItLeansAwayFromTheLightAndWarnsEachFrameWithoutOne) {
  engine::TestWorld world{Register};
  GameObject* bike = world.Create("Bike");
  GameObject* shadow = world.Create("smooth", bike);
  auto* follow = bike->AddComponent<SmoothShadowFollow>();
  const engine::Quaternion still = shadow->transform().rotation();
  world.Step(3, kDt);
  int warnings = 0;
  for (const std::string& line : world.log()) warnings += line.find("2DLight") != std::string::npos;
  EXPECT_EQ(warnings, 3) << "one warning a frame while there is no light";
  EXPECT_NEAR(engine::Quaternion::Angle(shadow->transform().rotation(), still), 0, 1e-4);

  GameObject* light = world.Create("2DLight");
  light->transform().SetPosition(Vector3(10, 10, 0));
  world.Step(1, kDt);
  EXPECT_EQ(follow->LightTarget.get(), light) << "looked up again once it is there";
  const Vector3 up = shadow->transform().up();
  // The bike stands at the origin, so the light's position is also the direction to it. One frame
  // is enough: the shadow turns at once, its up axis tilted 45 degrees towards +x.
  const Vector3 toLight = Vector3(10, 10, 0).normalized();
  EXPECT_GT(Vector3::Dot(up, toLight), 0.9999f);
}

}  // namespace
}  // namespace game::test

/*
 * Checks where the follow camera comes to rest, how a settings component hands it a view, and
 * where the mini map puts its markers. The camera tests run six seconds of frames and compare with
 * a place worked out from the target's pose, so they fix the end point and leave the easing free.
 * The map test uses worked positions: the marker's x and z offset from the target, times zoom,
 * turned by the target's heading when rotateWithTarget is on.
 */
#include <algorithm>

#include "VehicleKit.h"
#include "engine/vehicles/FollowCamera.h"
#include "engine/vehicles/FollowCameraSettings.h"
#include "engine/vehicles/MiniMap.h"
#include "engine/vehicles/MiniMapMarker.h"

namespace engine::test {
namespace {

// Where the camera should rest: `distance` behind the target on the ground plane, `height` above it.
Vector3 RestingPlace(const Transform& target, float distance, float height) {
  // Height is dropped before normalising, so a pitched target still gets the full distance. A
  // target at the origin facing +z, with 25 and 9, gives (0, 9, -25).
  Vector3 back = target.forward();
  back.y = 0;
  return target.position() - back.normalized() * distance + Vector3{0, height, 0};
}

TEST_F(VehicleTest, FollowCameraEndsBehindTheTargetAtItsDistanceAndHeight) {
  GameObject* ship = world.Create("Ship");
  ship->transform().SetPosition({10, 1, 20});
  ship->transform().SetRotation(Quaternion::Euler(0, 120, 0));
  auto* cam = world.Spawn<FollowCamera>("Camera");
  cam->target = ship;
  cam->distance = 10;
  cam->height = 3;
  Frames(FramesFor(6));
  const Transform& t = cam->transform();
  EXPECT_LT(Vector3::Distance(t.position(), RestingPlace(ship->transform(), 10, 3)), 0.05f) << t.position();
  Vector3 look = ship->transform().position() - t.position();
  EXPECT_GT(Vector3::Dot(t.forward(), look.normalized()), 0.9999f) << "looks at the target";

  // The target drives on and turns: the camera swings round behind it smoothly, never jumping.
  ship->transform().SetRotation(Quaternion::Euler(0, 200, 0));
  Vector3 before = t.position();
  float biggestJump = 0;
  for (int f = 0; f < FramesFor(6); ++f) {
    Frames(1);
    biggestJump = std::max(biggestJump, Vector3::Distance(before, t.position()));
    before = t.position();
  }
  // The 80 degree turn moves the resting place by 2 * 10 * sin(40), about 12.9, so a camera that
  // snapped there would far exceed this.
  EXPECT_LT(biggestJump, 2.0f);
  EXPECT_LT(Vector3::Distance(t.position(), RestingPlace(ship->transform(), 10, 3)), 0.05f);

  cam->target = nullptr;
  ship->transform().SetPosition({100, 0, 0});
  const Vector3 stay = t.position();
  Frames(5);
  EXPECT_EQ(t.position(), stay) << "with no target the camera stays put";
}

TEST_F(VehicleTest, FollowCameraSettingsGiveTheirViewWhenEnabled) {
  GameObject* truck = world.Create("Truck");
  GameObject* camObj = world.Create("Man");
  auto* cam = camObj->AddComponent<FollowCamera>();
  cam->target = truck;
  auto* wide = camObj->AddComponent<FollowCameraSettings>();
  wide->distance = 25;
  wide->height = 9;
  wide->SetEnabled(false);
  Frames(1);
  EXPECT_EQ(cam->distance, 10);
  // The view arrives within this call: no frame runs before the checks.
  wide->SetEnabled(true);
  EXPECT_EQ(cam->distance, 25);
  EXPECT_EQ(cam->height, 9);
  Frames(FramesFor(6));
  EXPECT_LT(Vector3::Distance(cam->transform().position(), RestingPlace(truck->transform(), 25, 9)), 0.05f);
}

TEST_F(VehicleTest, MiniMapPlacesMarkersAroundItsTargetAndHiddenOnesStayOnIt) {
  GameObject* player = world.Create("Player");
  player->transform().SetPosition({100, 0, 100});
  auto* map = world.Spawn<MiniMap>("Map");
  map->target = player;
  map->zoom = 0.5f;
  auto* goal = world.Spawn<MiniMapMarker>("Goal");
  goal->transform().SetPosition({100, 5, 140});
  auto* arrow = world.Spawn<MiniMapMarker>("Arrow");
  arrow->transform().SetPosition({90, 0, 100});
  Frames(1);
  // The offset of 40 in z becomes 20 at zoom 0.5. The goal's height of 5 counts neither here nor
  // in the distance, which stays in world units.
  EXPECT_EQ(goal->mapPosition(), Vector2(0, 20));
  EXPECT_FLOAT_EQ(goal->distance(), 40);
  EXPECT_EQ(arrow->mapPosition(), Vector2(-5, 0));

  arrow->SetVisible(false);
  EXPECT_FALSE(arrow->visible());
  player->transform().SetPosition({80, 0, 100});
  map->rotateWithTarget = true;
  player->transform().SetRotation(Quaternion::Euler(0, 90, 0));  // heading +x: ahead is up on the map
  Frames(1);
  EXPECT_EQ(arrow->mapPosition(), Vector2(0, 5)) << "a hidden marker keeps its place";
  // The goal is now 20 ahead (+x) and 40 to the left (+z), so it lands 10 up and 20 left.
  EXPECT_EQ(goal->mapPosition(), Vector2(-20, 10));
  arrow->SetVisible(true);
  EXPECT_TRUE(arrow->visible());

  // The game removes a marker component outright; the map must simply lose it.
  Destroy(goal);
  Frames(2);
  EXPECT_EQ(MiniMapMarker::All(), (std::vector<MiniMapMarker*>{arrow}));
  arrow->gameObject().SetActive(false);
  // Deactivating the object takes the marker off the list without a frame in between, and
  // reactivating it adds it back just once.
  EXPECT_TRUE(MiniMapMarker::All().empty());
  arrow->gameObject().SetActive(true);
  EXPECT_EQ(MiniMapMarker::All().size(), 1u);
}

}  // namespace
}  // namespace engine::test

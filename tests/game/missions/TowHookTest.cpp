/*
 * Plays a truck and a trailer through physics frames and checks when the two couple, how the
 * trailer follows and what makes it let go. The tests set the shared GameManager stage `i` to 2,
 * lower the hitch and step the world; on a catch the stage moves on to 3 and the truck is frozen
 * for a while. Driving then shows the result, as the gap between the bodies either holds or grows.
 * GameObject::Find passes over inactive objects, so it doubles as the check of what is shown.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "engine/testing/TestWorld.h"
#include "engine/vehicles/CarController.h"
#include "game/missions/jointed.h"
#include "game/register.h"
#include "game/state/GameManager.h"
#include "game/vehicles/TowHitch.h"

namespace game::test {
namespace {

using engine::GameObject;
using engine::Vector3;

// Frame length of the world steps here, and the physics step too once SetUp has copied it.
constexpr float kDt = 0.03f;

// A yard with a truck whose hitch is right over the trailer's hook, and the towing controls of the HUD.
constexpr const char* kYard = R"({"name": "Yard", "objects": [
  {"name": "Ground", "transform": {"position": [0, -0.5, 0]},
   "components": [{"type": "BoxCollider", "size": [60, 1, 400]}]},
  {"name": "Truck", "id": "truck", "transform": {"position": [0, 0.9, 0]},
   "components": [{"type": "Rigidbody", "mass": 2000},
                  {"type": "BoxCollider", "size": [2.2, 1.2, 5]},
                  {"type": "CarController", "usePedals": false, "maxspeed": 30,
                   "wheels": [[-0.9, -0.5, 1.8], [0.9, -0.5, 1.8], [-0.9, -0.5, -1.8], [0.9, -0.5, -1.8]]},
                  {"type": "TowHitch", "hitch": "@ball", "controls": "@towControls"}],
   "children": [{"name": "TowBall", "id": "ball", "tag": "joint", "active": false,
                 "transform": {"position": [0, -0.2, -2.7]},
                 "components": [{"type": "SphereCollider", "isTrigger": true, "radius": 0.3}]}]},
  {"name": "Trailer", "id": "trailer", "transform": {"position": [0, 0.9, -6.2]},
   "components": [{"type": "Rigidbody", "mass": 800},
                  {"type": "BoxCollider", "size": [2.2, 1.2, 5]},
                  {"type": "CarController", "usePedals": false, "coastDeceleration": 0, "maxspeed": 60,
                   "wheels": [[-0.9, -0.5, -1.5], [0.9, -0.5, -1.5], [-0.9, -0.5, -2], [0.9, -0.5, -2]]},
                  {"type": "jointed", "player": "@truck", "plane": "@pickup", "plan1": "@dropoff",
                   "coll": "@hookVolume", "indicate": "@hint", "brake": "@hookBtn", "brake1": "@towingSign"}],
   "children": [{"name": "HookVolume", "id": "hookVolume", "transform": {"position": [0, 0, 3.4]},
                 "components": [{"type": "BoxCollider", "isTrigger": true, "size": [2, 2, 2]}]},
                {"name": "HookHint", "id": "hint"}]},
  {"name": "Collider81", "id": "pickup"},
  {"name": "Collider82", "id": "dropoff", "active": false},
  {"name": "TowControls", "id": "towControls", "active": false, "children": [
    {"name": "HookBtn", "id": "hookBtn"},
    {"name": "TowingSign", "id": "towingSign", "transform": {"scale": [0, 0, 0]}}]}
]})";

// Keeps raw pointers into the loaded yard. SetUp may be called again within a test to start over:
// it resets the stage, reloads the scene and fetches the pointers anew.
class TowHook : public ::testing::Test {
 public:
  void SetUp() override {
    engine::Time::fixedDeltaTime = kDt;
    GameManager::Instance().ResetLevelState();
    const auto error = world.LoadSceneText(kYard);
    ASSERT_FALSE(error) << *error;
    truck = GameObject::Find("Truck");
    trailer = GameObject::Find("Trailer");
    hook = trailer->GetComponent<jointed>();
    hitch = truck->GetComponent<TowHitch>();
    world.StepSeconds(0.5, kDt);  // both settle on their wheels
  }
  GameManager& state() { return GameManager::Instance(); }
  // Distance between the two bodies' origins, 6.2 as the yard is laid out. Towing keeps it steady;
  // a truck leaving alone makes it grow.
  float Gap() const {
    return Vector3::Distance(truck->transform().position(), trailer->transform().position());
  }
  bool TruckFrozen() const { return truck->GetComponent<engine::Rigidbody>()->isKinematic(); }
  // Holds the first input at 1 for the whole time, then clears the override so that a later phase
  // is not driven by a leftover input.
  void Drive(double seconds) {
    truck->GetComponent<engine::CarController>()->SetInputOverride(1, 0, 0);
    world.StepSeconds(seconds, kDt);
    truck->GetComponent<engine::CarController>()->ClearInputOverride();
  }

  engine::TestWorld world{Register};
  GameObject* truck = nullptr;
  GameObject* trailer = nullptr;
  jointed* hook = nullptr;
  TowHitch* hitch = nullptr;
};

TEST_F(TowHook, TheHookButtonCouplesTheTrailerWhichThenFollowsTheTruck) {
  EXPECT_FALSE(GameObject::Find("TowControls")) << "no towing controls on the ship";
  state().i = 2;
  world.Step(1, kDt);
  GameObject* controls = GameObject::Find("TowControls");
  ASSERT_TRUE(controls) << "the truck's hand-over puts the hook button on screen";

  // The hook's volume spans z -3.8 to -1.8 and the truck's body ends at z -2.5, so the two overlap
  // from the start. The wait shows that this contact alone does not count as a catch.
  world.StepSeconds(0.5, kDt);
  EXPECT_FALSE(hook->hooked()) << "the hitch is up: the truck's own body does not hook";
  EXPECT_EQ(state().i, 2);

  hitch->Lower();
  world.Step(2, kDt);
  ASSERT_TRUE(hook->hooked());
  EXPECT_EQ(state().i, 3);
  EXPECT_TRUE(TruckFrozen()) << "held still while the hook takes";
  // The button is hidden by its scale and stays active, so Find still returns it. The sign goes
  // the other way, from scale 0 in the yard to 0.8.
  EXPECT_EQ(GameObject::Find("HookBtn")->transform().localScale(), Vector3::zero());
  EXPECT_FLOAT_EQ(GameObject::Find("TowingSign")->transform().localScale().x, 0.8f);
  EXPECT_FALSE(GameObject::Find("Collider81"));
  EXPECT_TRUE(GameObject::Find("Collider82")) << "the pointer's next goal is shown";
  EXPECT_FALSE(GameObject::Find("HookVolume")) << "the hook catches once";
  EXPECT_TRUE(GameObject::Find("TowControls"));

  world.StepSeconds(1.1, kDt);
  ASSERT_FALSE(TruckFrozen());
  const float gap = Gap();
  // Distance travelled is checked beside the gap, because the gap alone would also hold if neither
  // vehicle moved.
  const float trailerZ = trailer->transform().position().z;
  Drive(4);
  EXPECT_GT(trailer->transform().position().z - trailerZ, 15) << "the trailer is towed";
  EXPECT_NEAR(Gap(), gap, 0.3f) << "and stays on the hitch";
  EXPECT_TRUE(hook->hooked());
}

// Only a lowered hitch within the hook's reach couples the trailer; anything short of that leaves the truck
// in its own control set, free to drive off alone.
TEST_F(TowHook, TheHookCouplesOnlyALoweredHitchInItsReach) {
  struct Case {
    const char* what;
    bool lower;
    float ahead;  ///< metres the truck stands further up the yard than its hitch-over-the-hook place
    bool coupled;
  };
  // The ball is centred at z -2.7 with radius 0.3, and the hook's volume ends at z -1.8. With the
  // truck 0.4 ahead the ball covers -2.6 to -2.0, still inside; with the truck 4 ahead it begins
  // at 1.0, well outside.
  const Case cases[] = {
      {"the hitch lowered over the hook", true, 0, true},
      {"the hitch lowered a little short of the hook, still in its reach", true, 0.4f, true},
      {"the hitch left up over the hook", false, 0, false},
      {"the hitch lowered out of the hook's reach", true, 4, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    state().i = 2;
    // The truck is moved, and given two frames to settle there, before the hitch comes down;
    // lowered first, the ball could catch at the original place.
    if (c.ahead > 0) {
      truck->transform().SetPosition(truck->transform().position() + Vector3(0, 0, c.ahead));
      world.Step(2, kDt);
    }
    if (c.lower) hitch->Lower();
    world.StepSeconds(1, kDt);
    EXPECT_EQ(hook->hooked(), c.coupled);
    EXPECT_EQ(state().i, c.coupled ? 3 : 2);
    EXPECT_EQ(static_cast<bool>(GameObject::Find("Collider82")), c.coupled)
        << "the tow's goal comes with the hook";
    world.StepSeconds(1.1, kDt);
    const float gap = Gap();
    Drive(3);
    if (c.coupled)
      EXPECT_NEAR(Gap(), gap, 0.3f) << "the trailer is towed";
    else
      EXPECT_GT(Gap(), gap + 8) << "the truck drives off alone";
  }
}

// The coupling outlives neither the towing stage nor the trailer's being in play.
TEST_F(TowHook, TheHookLetsGoWhenTheStageEnds) {
  struct Case {
    const char* what;
    // Receives the fixture as an argument, so captureless lambdas fit a plain function pointer.
    // The fixture members they use must stay public for that.
    void (*end)(TowHook&);
  };
  const Case cases[] = {
      {"a level start or restart puts the ship's controls back",
       [](TowHook& t) { t.state().ResetLevelState(); }},
      {"the trailer leaves play", [](TowHook& t) { t.trailer->SetActive(false); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    state().i = 2;
    hitch->Lower();
    world.Step(2, kDt);
    world.StepSeconds(1.1, kDt);
    ASSERT_TRUE(hook->hooked());
    const float gap = Gap();
    c.end(*this);
    world.Step(1, kDt);
    EXPECT_FALSE(hook->hooked());
    // Brings back the trailer that left play, showing that being active again does not restore the
    // coupling. In the other case it is active already.
    trailer->SetActive(true);
    Drive(3);
    EXPECT_GT(Gap(), gap + 8) << "the truck drives off alone";
  }
}

}  // namespace
}  // namespace game::test

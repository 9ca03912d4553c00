/*
 * Drives the cannon, the pointer weapon and the spawners in a simulated world, then checks what
 * each left in the scene after a set amount of stepped time. The cannon tests call Start first,
 * because it loads the scene that the lookups by id depend on. They then press the cannon's
 * controls as plain method calls and read the outcome from the shared GameManager, the barrel's
 * transform and the on-screen text. The pointer weapon and spawner tests load small scenes written
 * inline, so their positions and delays can be read beside the numbers they expect.
 */
#include "CombatFixture.h"

#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/SpriteTextMesh.h"
#include "game/combat/ShootFromMouse.h"
#include "game/combat/SpawnCasters.h"
#include "game/combat/Spawner.h"

namespace game::test {
namespace {

// The accessors look their object up by id on each call and dereference the result at once, so
// none of them may be used before Start has loaded the scene.
class Launcher : public Combat {
 protected:
  ShootFromMouse& cannon() { return *ById("barrel")->GetComponent<ShootFromMouse>(); }
  Vector3 Barrel() { return ById("barrel")->transform().localEulerAngles(); }
  engine::SpriteTextMesh& ShotsText() { return *ById("shotsLeft")->GetComponent<engine::SpriteTextMesh>(); }
  // Gives the first root object named "Shell", or null when there is none. Two shells in flight
  // are not told apart, so call it right after a single shot.
  GameObject* FlyingShell() {
    for (GameObject* root : engine::SceneManager::GetActiveScene().GetRootGameObjects())
      if (root->name() == "Shell") return root;
    return nullptr;
  }
};

// Folds an angle reported as 0 to 360 into -180 to 180, so that a tilt just below zero compares as
// a small negative number: 343 becomes -17, while 20 stays 20.
float Signed(float degrees) {
  return degrees > 180 ? degrees - 360 : degrees;
}

TEST_F(Launcher, HeldButtonsTurnTheBarrelAndLettingGoHoldsIt) {
  Start(7);
  cannon().up();
  world.StepSeconds(1.0, kDt);  // 10 degrees a second
  cannon().stop();
  // Had stop() not held the barrel, this half second would add another 5 degrees, ten times the
  // tolerance below.
  world.StepSeconds(0.5, kDt);
  EXPECT_NEAR(Signed(Barrel().x), -10, 0.5f);
  // The direction flag is still set after stop(); it is right() that clears it further down.
  EXPECT_TRUE(state().up);
  cannon().up();
  // Unlimited, two more seconds at 10 degrees a second would carry the tilt from -10 to -30.
  world.StepSeconds(2.0, kDt);  // it stops at its limit
  EXPECT_NEAR(Signed(Barrel().x), -17, 0.01f);
  cannon().right();  // 20 degrees a second, round and round
  EXPECT_FALSE(state().up);
  world.StepSeconds(1.0, kDt);
  cannon().stop();
  EXPECT_NEAR(Barrel().y, 20, 0.6f);
  EXPECT_NEAR(Signed(Barrel().x), -17, 0.01f);  // turning sideways keeps the tilt
  cannon().left();
  // Two seconds at 20 degrees a second is 40 degrees back from +20, which gives -20. One frame is
  // 0.4 degrees, so the wider tolerance leaves room for a frame's error in each of the two turns.
  world.StepSeconds(2.0, kDt);
  cannon().stop();
  EXPECT_NEAR(Signed(Barrel().y), -20, 0.8f);
  cannon().down();
  // If lowering runs at the speed of raising, 20 degrees from -17 would end at +3, so a reading of
  // 0 shows the lower limit at work.
  world.StepSeconds(2.0, kDt);
  EXPECT_NEAR(Signed(Barrel().x), 0, 0.01f);
}

TEST_F(Launcher, EachShotThrowsAShellAlongTheBarrelAndSpendsOne) {
  Start(7);
  // A yaw of 90 turns the barrel's forward from +z to +x, so the shell's speed should show in x
  // and leave z at nothing.
  ById("barrel")->transform().SetLocalEulerAngles(Vector3(0, 90, 0));  // towards +x
  cannon().shoot();
  EXPECT_EQ(state().shoot, 14);
  EXPECT_TRUE(state().shootcheck);
  GameObject* shell = FlyingShell();
  ASSERT_NE(shell, nullptr);
  EXPECT_EQ(CountNamed("Smoke"), 1);
  // The force becomes speed in a fixed step, not in the call to shoot(). Three frames make 0.06 s,
  // long enough for a 0.03 s step to have run.
  world.Step(3, kDt);
  const Vector3 v = shell->GetComponent<engine::Rigidbody>()->velocity();
  // 2000 N on 2 kg for one 0.03 s step.
  EXPECT_NEAR(v.x, 30, 0.5f);
  EXPECT_NEAR(v.z, 0, 0.01f);
  // Shots remain, so the mark that the last one has gone is not set.
  EXPECT_FALSE(cannon().ok);
  // The Ref turns false once the shell is destroyed, whereas the plain pointer would be left
  // dangling.
  engine::Ref<GameObject> ref = shell;
  world.StepSeconds(4.1, kDt);  // it is removed after its life
  EXPECT_FALSE(ref);
}

TEST_F(Launcher, TheLastShotEndsTheLevelOnTheNextFrameOnce) {
  Start(7);
  state().shoot = 1;
  cannon().shoot();
  EXPECT_TRUE(cannon().ok);
  EXPECT_EQ(state().shoot, 0);
  // shoot() itself does not end the level. The loss is noticed by the next frame's update, hence
  // the single step before popcheck is read again.
  EXPECT_EQ(state().popcheck, 0);
  world.Step(1, kDt);
  EXPECT_EQ(state().popcheck, 1);
  world.StepSeconds(1.1, kDt);
  EXPECT_NEAR(GameObject::Find("GameOverDialog")->transform().localPosition().x, 0, 1e-3f);
  EXPECT_EQ(ShotsText().text, "00");
  world.Step(5, kDt);
  int failed = 0;
  // The shot count stays at zero through all these frames, so a loss raised anew in each one would
  // leave several lines in the log.
  for (const std::string& line : world.log()) failed += line.find("LevelFailed") != std::string::npos;
  EXPECT_LE(failed, 1);
}

TEST_F(Launcher, NoLossWhenTheLevelIsAlreadyWon) {
  Start(7);
  state().gamewin = true;
  // Zero shots would be a loss by itself; the win is set before any frame runs, so the first
  // update already sees both.
  state().shoot = 0;
  world.Step(3, kDt);
  EXPECT_EQ(state().popcheck, 0);
}

TEST_F(Launcher, ShotsLeftTurnRedFromThree) {
  struct Case {
    int left;
    const char* text;
    bool red;
  };
  // Four and three lie on either side of the colour change, and single digits are padded to two.
  const Case cases[] = {{15, "15", false}, {4, "04", false}, {3, "03", true}, {1, "01", true}};
  Start(7);
  for (const Case& c : cases) {
    state().shoot = c.left;
    world.Step(1, kDt);
    EXPECT_EQ(ShotsText().text, c.text);
    EXPECT_EQ(ShotsText().color == engine::Color::red(), c.red) << c.left;
  }
}

TEST_F(Launcher, ZoomMovesTheFieldOfViewOnlyWhenAsked) {
  Start(7);
  engine::Camera* camera = engine::Camera::main();
  ASSERT_NE(camera, nullptr);
  world.StepSeconds(1, kDt);
  EXPECT_FLOAT_EQ(camera->fieldOfView, 60);
  // A value that is neither the starting 60 nor a zoom target shows that nothing pulls the view
  // back until a zoom is asked for.
  camera->fieldOfView = 50;
  world.StepSeconds(1, kDt);
  EXPECT_FLOAT_EQ(camera->fieldOfView, 50);
  cannon().camerzoomin();
  world.StepSeconds(3, kDt);
  EXPECT_NEAR(camera->fieldOfView, 40, 0.1f);
  cannon().camerzoomout();
  world.StepSeconds(3, kDt);
  EXPECT_NEAR(camera->fieldOfView, 60, 0.1f);
}

TEST_F(Launcher, ShootCountSpendsTwoUnlessOnTheLastShot) {
  Start(7);
  cannon().shootcount();
  EXPECT_EQ(state().shoot, 13);
  state().shoot = 1;
  cannon().shootcount();
  EXPECT_EQ(state().shoot, 1);
  // With one shot left and ok unset the call above changed nothing. With ok set the same count is
  // spent as usual, 1 - 2 = -1, so the total may go below zero.
  cannon().ok = true;
  cannon().shootcount();
  EXPECT_EQ(state().shoot, -1);
  EXPECT_FALSE(state().shootcheck);
}

class PointerWeapon : public ::testing::Test {
 protected:
  engine::TestWorld world{Register};
};

// The pointer at the middle of the screen aims the weapon straight down the camera's view at the wall; the
// primary button fires once per press; the secondary button zooms in while it is held.
TEST_F(PointerWeapon, TheMouseAimsFiresAndZooms) {
  // The wall is 1 deep and centred at z = 40, so its near face is at 39.5. The weapon stands 3 to
  // the side of the camera and 2 below it, which makes aiming at that face differ from merely
  // copying the camera's direction.
  const auto error = world.LoadSceneText(R"({"name": "Range", "objects": [
    {"name": "Eye", "tag": "MainCamera", "transform": {"position": [0, 2, -10]},
     "components": [{"type": "Camera", "fieldOfView": 90}]},
    {"name": "Wall", "transform": {"position": [0, 2, 40]}, "components": [{"type": "BoxCollider", "size": [80, 80, 1]}]},
    {"name": "Weapon", "id": "weapon", "transform": {"position": [3, 0, 0]},
     "components": [{"type": "ShootFromMouse1", "projectile": "Ball", "weapon": "@weapon",
                     "spawnProjectilePosition": "@weapon", "projectileVelocity": 300, "projectileLife": 2}]}],
    "templates": {"Ball": {"name": "Ball", "components": [{"type": "Rigidbody", "mass": 1, "useGravity": false},
                                                          {"type": "SphereCollider", "radius": 0.1}]}}})");
  ASSERT_FALSE(error) << *error;
  world.Step(1);
  const engine::Vector2 middle(engine::Screen::width() * 0.5f, engine::Screen::height() * 0.5f);
  world.MoveTo(middle.x, middle.y);
  GameObject* weapon = GameObject::Find("Weapon");
  // It looks at the wall's point under the pointer, straight ahead of the camera.
  const Vector3 toAim = (Vector3(0, 2, 39.5f) - weapon->transform().position()).normalized();
  // The direction is (-3, 2, 39.5) before normalizing. A weapon left facing straight along +z
  // would score about 0.996 here and fail the 0.999 needed.
  EXPECT_NEAR(Vector3::Dot(weapon->transform().forward(), toAim), 1, 1e-3f);
  auto balls = [] {
    int n = 0;
    for (GameObject* root : engine::SceneManager::GetActiveScene().GetRootGameObjects())
      n += root->name() == "Ball";
    return n;
  };
  world.PressAt(middle.x, middle.y);
  world.Step(5);
  EXPECT_EQ(balls(), 1);  // held: one shot only
  // The release has to come first, or the next press would not count as a new one.
  world.ReleaseAt(middle.x, middle.y);
  world.PressAt(middle.x, middle.y);
  world.ReleaseAt(middle.x, middle.y);
  EXPECT_EQ(balls(), 2);
  engine::Camera* camera = engine::Camera::main();
  engine::Input::scripted()->MouseButtonDown(1);
  world.StepSeconds(3);
  EXPECT_NEAR(camera->fieldOfView, 55, 0.2f);
  engine::Input::scripted()->MouseButtonUp(1);
  world.StepSeconds(3);
  EXPECT_NEAR(camera->fieldOfView, 90, 0.2f);
}

class Squads : public ::testing::Test {
 protected:
  engine::TestWorld world{Register};
};

TEST_F(Squads, ASquadIsALeaderAndFollowersInFileOnEveryInterval) {
  const auto error = world.LoadSceneText(R"({"name": "Squads", "objects": [
    {"name": "Gate", "transform": {"position": [0, 0, 10], "rotation": [0, 90, 0]},
     "components": [{"type": "Spawner", "spawnDelay": 2, "squadSize": 3, "Commander": "Leader", "Soldier": "Man"}]},
    {"name": "Lone", "components": [{"type": "Spawner", "squadSize": 1, "Commander": "Leader", "Soldier": "Man"}]},
    {"name": "Empty", "components": [{"type": "Spawner", "squadSize": 0, "Commander": "Leader", "Soldier": "Man"}]}],
    "templates": {"Leader": {"name": "Leader", "active": false}, "Man": {"name": "Man", "active": false}}})");
  ASSERT_FALSE(error) << *error;
  auto count = [](std::string_view name, std::vector<Vector3>* at = nullptr) {
    int n = 0;
    for (GameObject* root : engine::SceneManager::GetActiveScene().GetRootGameObjects())
      if (root->name() == name) {
        ++n;
        // Both templates are inactive, so each copy must have been switched on by its spawner.
        EXPECT_TRUE(root->activeSelf());
        if (at) at->push_back(root->transform().position());
      }
    return n;
  };
  // These 0.2 s are far short of the gate's delay of 2, so the first squad must come at once and
  // not after a wait.
  world.Step(2, 0.1f);
  std::vector<Vector3> men;
  EXPECT_EQ(count("Leader"), 2);  // the gate's and the lone spawner's; the empty one sends nobody
  // The squad size includes the leader: 3 gives two men, 1 gives none.
  EXPECT_EQ(count("Man", &men), 2);
  ASSERT_EQ(men.size(), 2u);
  // Behind the leader along the gate's forward (+x): one and two units back.
  EXPECT_NEAR(men[0].x, -1, 1e-4f);
  EXPECT_NEAR(men[1].x, -2, 1e-4f);
  EXPECT_NEAR(men[1].z, 10, 1e-4f);
  // This crosses one further interval of the gate, which adds two men to the first two.
  world.StepSeconds(2.05, 0.1f);
  EXPECT_EQ(count("Man"), 4);
}

TEST_F(Squads, FallingShapesComeBackAtTheTopBesideTheMiddle) {
  const auto error = world.LoadSceneText(R"({"name": "Casters", "objects": [
    {"name": "square"}, {"name": "line", "transform": {"position": [0, 5, 0]}},
    {"name": "Casters", "components": [{"type": "SpawnCasters"}]}]})");
  ASSERT_FALSE(error) << *error;
  world.Step(1);
  SpawnCasters& casters = *GameObject::Find("Casters")->GetComponent<SpawnCasters>();
  int respawned = 0;
  for (int frame = 0; frame < 400; ++frame) {
    std::vector<float> before;
    // Whether a shape returns depends on its height before the frame, so the heights are saved
    // first. Each one then either jumps to 35 or falls by 0.9.
    for (const auto& c : casters.casters) before.push_back(c->transform().position().y);
    world.Step(1);
    for (size_t k = 0; k < casters.casters.size(); ++k) {
      const Vector3 p = casters.casters[k]->transform().position();
      if (before[k] < -30) {
        ++respawned;
        EXPECT_FLOAT_EQ(p.y, 35);
        EXPECT_TRUE(p.x == 0 || (std::fabs(p.x) >= 12 && std::fabs(p.x) <= 27)) << p.x;
      } else {
        EXPECT_NEAR(p.y, before[k] - 0.9f, 1e-3f);
      }
    }
  }
  // From 35 a shape needs 73 frames to pass -30 and one more to return, so one alone comes back
  // about five times in 400 frames. Seven therefore takes more than one shape.
  EXPECT_GE(respawned, 7);
  EXPECT_EQ(GameObject::Find("line")->transform().position().y <= 40, true);
}

}  // namespace
}  // namespace game::test

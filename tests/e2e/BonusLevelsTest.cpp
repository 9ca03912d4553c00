#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/SourceTree.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/testing/TestWorld.h"
#include "engine/vehicles/CarController.h"
#include "game/ai/RaceResult.h"
#include "game/ai/Ranking_list.h"
#include "game/register.h"
#include "game/state/GameManager.h"
#include "game/vehicles/jet_ski_stunt_1.h"

namespace {

using engine::GameObject;
using engine::Vector3;

class BonusLevels : public ::testing::Test {
 protected:
  void Start(int level) {
    game::GameManager::Instance().i_CurrentLevel = level;
    game::GameManager::Instance().i_GameMode = 1;
    engine::PlayerPrefs::SetInt("FIRSTTIME", 0);  // a returning player: the level starts with its briefing
    const auto error = world.LoadSceneFile(engine::SourceDir() / "content/scenes/Gameplay.scene.json");
    ASSERT_FALSE(error) << *error;
    world.Step(1);
  }
  engine::TestWorld world{game::Register};
};

bool TilesPassable() {
  for (const char* name : {"Tile1", "Tile2", "Tile3", "Tile4"}) {
    GameObject* tile = GameObject::Find(name);
    if (!tile || !tile->GetComponent<engine::BoxCollider>()->isTrigger()) return false;
  }
  return true;
}

// Level 13's ramp, ridden at full throttle from the ring before it: the craft flies off the lip in slow
// motion, seen by the side camera, turns nose-down, passes the shelf of tiles, dips below the stunt height
// where the marker is put and comes up again, and the stunt puts everything back.
TEST_F(BonusLevels, TheJetSkiJumpsLevelThirteensRampAsAStunt) {
  Start(13);
  GameObject* jet = GameObject::Find("JETSKI");
  GameObject* lip = GameObject::Find("RampLip");
  GameObject* dome = GameObject::Find("Dome");
  GameObject* holder = GameObject::Find("0A");
  ASSERT_TRUE(jet && lip && dome && holder);
  GameObject* cam = &holder->transform().Find("CameraX")->gameObject();
  auto* stunt = lip->GetComponent<game::jet_ski_stunt_1>();
  const Vector3 ring3 = GameObject::Find("Ring3")->transform().position();
  const Vector3 towards = lip->transform().position() - ring3;
  const float heading = std::atan2(towards.x, towards.z) * 57.29578f;
  jet->transform().SetPosition({ring3.x, jet->transform().position().y, ring3.z});
  jet->transform().SetRotation(engine::Quaternion::Euler({0, heading, 0}));
  jet->GetComponent<engine::CarController>()->SetInputOverride(1, 0, 0);
  const Vector3 domeAt = dome->transform().position();

  bool sawCamera = false, sawTiles = false, sawSlow = false, sawLow = false;
  float highest = -1e9f, pitch = 0;
  int frames = 0;
  for (; frames < 60 * 30; ++frames) {
    world.Step(1);
    const float y = jet->transform().position().y;
    highest = std::max(highest, y);
    sawCamera |= cam->activeSelf();
    sawTiles |= TilesPassable();
    sawSlow |= engine::Time::timeScale < 0.5f;
    sawLow |= stunt->b_coll_on2;
    if (stunt->b_coll_on)
      pitch = std::max(
          pitch, jet->transform().localEulerAngles().x < 180 ? jet->transform().localEulerAngles().x : 0.0f);
    if (sawLow && !stunt->b_coll_on2 && !cam->activeSelf()) break;
  }
  EXPECT_TRUE(sawCamera);
  EXPECT_TRUE(sawTiles);
  EXPECT_TRUE(sawSlow);
  EXPECT_TRUE(sawLow) << "never came down below the stunt height";
  EXPECT_GT(highest, 31.5f) << "never left the water";
  EXPECT_GT(pitch, 20) << "the flip never turned the nose down";
  ASSERT_LT(frames, 60 * 30) << "the stunt never ended";
  EXPECT_FALSE(TilesPassable());
  EXPECT_EQ(engine::Time::timeScale, 1);
  // The marker moved from where the scene put it to under the landing, past the lip, on the water.
  const Vector3 landed = dome->transform().position();
  EXPECT_EQ(landed.y, domeAt.y);
  const Vector3 lipAt = lip->transform().position();
  EXPECT_GT(Vector3::Distance(landed, {lipAt.x, landed.y, lipAt.z}), 2);
  EXPECT_GT(Vector3::Distance(landed, domeAt), 0.01f);
  // The craft rides on afterwards, upright and afloat.
  world.StepSeconds(3);
  const Vector3 up = jet->transform().up();
  EXPECT_GT(up.y, 0.9f);
  EXPECT_NEAR(jet->transform().position().y, 30.07f, 0.15f);
}

// Level 15's rescue: reaching the capsized boat sends the survivors' dinghy after the jet ski and turns the
// pointer from the incident to the jetty; led back to the water off the jetty, the dinghy opens the bay.
TEST_F(BonusLevels, TheSurvivorsDinghyFollowsTheJetSkiHomeAndOpensTheBay) {
  Start(15);
  GameObject* jet = GameObject::Find("JETSKI");
  GameObject* dinghy = GameObject::Find("SurvivorsDinghy");
  GameObject* incident = GameObject::Find("Incident15");
  GameObject* berth = GameObject::Find("Berth15");
  ASSERT_TRUE(jet && dinghy && incident && berth);
  GameObject* focus = &jet->transform().Find("RingPointer")->gameObject();
  GameObject* toBerth = &jet->transform().Find("BerthPointer")->gameObject();
  EXPECT_TRUE(focus->activeSelf());
  EXPECT_FALSE(toBerth->activeSelf());
  EXPECT_EQ(GameObject::Find("ParkingPoint15"), nullptr);
  // The pointer shows the incident from the start.
  world.Step(2);
  const Vector3 ahead = focus->transform().forward();
  const Vector3 to = (incident->transform().position() - focus->transform().position()).normalized();
  EXPECT_GT(Vector3::Dot(ahead, to), 0.99f);

  const Vector3 wreck = incident->transform().position();
  const Vector3 dinghyAt = dinghy->transform().position();
  world.StepSeconds(3);
  EXPECT_LT(Vector3::Distance(dinghy->transform().position(), dinghyAt), 0.5f)
      << "the dinghy left before it was found";
  auto* drive = jet->GetComponent<engine::CarController>();
  jet->transform().SetPosition({wreck.x - 4, jet->transform().position().y, wreck.z - 10});
  jet->transform().SetRotation(engine::Quaternion::Euler({0, 180, 0}));
  world.Step(3);
  EXPECT_FALSE(focus->activeSelf());
  EXPECT_TRUE(toBerth->activeSelf());
  // Home at a dinghy's pace, steering for the water off the jetty.
  const Vector3 home = berth->transform().position();
  for (int f = 0; f < 60 * 90 && !GameObject::Find("ParkingPoint15"); ++f) {
    const Vector3 p = jet->transform().position();
    const float want = std::atan2(home.x - p.x, home.z - p.z) * 57.29578f;
    const float off = std::remainder(want - jet->transform().eulerAngles().y, 360.0f);
    const float gap = Vector3::Distance(p, dinghy->transform().position());
    const bool there = Vector3::Distance(p, home) < 6;
    drive->SetInputOverride(gap < 14 && !there ? 0.7f : 0, std::clamp(off / 20, -1.0f, 1.0f),
                            there ? 1.0f : 0);
    world.Step(1);
  }
  ASSERT_NE(GameObject::Find("ParkingPoint15"), nullptr) << "the dinghy was never brought in";
  EXPECT_FALSE(toBerth->activeSelf());
  EXPECT_TRUE(jet->transform().Find("BayPointer")->gameObject().activeSelf());
  EXPECT_LT(Vector3::Distance(dinghy->transform().position(), home), 16);
}

float Degrees(const engine::Quaternion& a, const engine::Quaternion& b) {
  return engine::Quaternion::Angle(a, b);
}

// Level 13's water wheel turns over at the jetty.
TEST_F(BonusLevels, TheJettysWaterWheelTurns) {
  Start(13);
  GameObject* wheel = GameObject::Find("WaterWheel");
  ASSERT_NE(wheel, nullptr);
  const engine::Quaternion before = wheel->transform().localRotation();
  world.StepSeconds(0.5);
  EXPECT_NEAR(Degrees(before, wheel->transform().localRotation()), 25, 2);  // 50 degrees a second
}

// On level 14 the windmill's sails wind round about the world's z axis, the chequered banner's squares run
// along the finish line, the sunflowers face the sun and the ranking board is solid.
TEST_F(BonusLevels, TheWindmillTurnsTheBannerRunsTheFlowersFaceTheSunAndTheBoardStandsSolid) {
  Start(14);
  GameObject* sails = GameObject::Find("WindmillSails");
  GameObject* banner = GameObject::Find("FinishBanner");
  ASSERT_TRUE(sails && banner);
  const auto squares = [&] {
    return banner->GetComponent<engine::MeshRenderer>()->material()->mainTextureOffset().x;
  };
  const float z0 = sails->transform().eulerAngles().z;
  const float x0 = squares();
  world.StepSeconds(1);
  EXPECT_NEAR(squares() - x0, -0.5f, 0.02f);  // half a tile a second
  const Vector3 e = sails->transform().eulerAngles();
  EXPECT_NEAR(std::remainder(e.z - z0, 360.0f), -20, 1);
  EXPECT_NEAR(std::remainder(e.x, 360.0f), 0, 1e-2f);
  // The sunflowers by the windmill face the sun, round and convex heads alike.
  GameObject* sun = GameObject::Find("2DLight");
  ASSERT_NE(sun, nullptr);
  for (const char* name : {"Sunflower1", "Sunflower2", "Sunflower6"}) {
    GameObject* flower = GameObject::Find(name);
    ASSERT_NE(flower, nullptr) << name;
    const Vector3 to = (sun->transform().position() - flower->transform().position()).normalized();
    EXPECT_GT(Vector3::Dot(flower->transform().Find("collider")->up(), to), 0.9999f) << name;
  }
  for (const char* part : {"BoardPanel", "BoardLegLeft", "BoardLegRight"}) {
    GameObject* o = GameObject::Find(part);
    ASSERT_NE(o, nullptr) << part;
    EXPECT_NE(o->GetComponent<engine::MeshCollider>(), nullptr) << part;
  }
}

// At level 15's wreck the beacon blinks red and white, three seconds each; the gulls circle it, one each way,
// facing it; the barrels wobble; the survivor's jacket and the jetty's signals take their colours; the
// distress flares burn out one by one, and their group goes with the last.
TEST_F(BonusLevels, TheWrecksBeaconBlinksTheGullsCircleAndTheFlaresBurnOut) {
  Start(15);
  GameObject* wreck = GameObject::Find("Incident15");
  GameObject* lamp = GameObject::Find("BeaconLamp");
  GameObject* barrel = GameObject::Find("FloatingBarrel0");
  ASSERT_TRUE(wreck && lamp && barrel);
  const auto colour = [&] { return lamp->GetComponent<engine::MeshRenderer>()->sharedMaterial()->color(); };
  const auto flat = [&](GameObject* o) {
    Vector3 d = o->transform().position() - wreck->transform().position();
    d.y = 0;
    return d;
  };
  struct Gull {
    GameObject* o;
    Vector3 start;
  };
  std::vector<Gull> gulls;
  for (const char* name : {"GullLeft", "GullRight"}) {
    GameObject* g = GameObject::Find(name);
    ASSERT_NE(g, nullptr) << name;
    gulls.push_back({g, flat(g)});
  }
  // The survivor wears one of the life jackets; the jetty's signal flag shows another signal every second.
  const auto skin = [](const char* name) {
    return GameObject::Find(name)->GetComponent<engine::SkinnedMeshRenderer>()->sharedMaterial()->color();
  };
  const std::vector<engine::Color> jackets = {
      {0.95f, 0.45f, 0.1f, 1}, {0.9f, 0.9f, 0.2f, 1}, {0.85f, 0.15f, 0.12f, 1}};
  EXPECT_NE(std::find(jackets.begin(), jackets.end(), skin("Survivor")), jackets.end());
  std::vector<engine::Color> signals;
  const auto look = [&](double seconds) {
    for (int k = 0; k < static_cast<int>(seconds); ++k) {
      world.StepSeconds(1);
      if (std::find(signals.begin(), signals.end(), skin("SignalFlag")) == signals.end())
        signals.push_back(skin("SignalFlag"));
    }
  };
  look(1);
  EXPECT_EQ(colour(), engine::Color::red());
  look(3);
  EXPECT_EQ(colour(), engine::Color::white());
  look(3);
  EXPECT_EQ(colour(), engine::Color::red());
  EXPECT_GE(signals.size(), 2u);
  float turn[2];
  for (size_t k = 0; k < gulls.size(); ++k) {
    const Vector3 now = flat(gulls[k].o);
    EXPECT_NEAR(now.magnitude(), gulls[k].start.magnitude(), 1) << gulls[k].o->name();
    turn[k] = Vector3::Cross(gulls[k].start, now).y;
    const Vector3 to = (wreck->transform().position() - gulls[k].o->transform().position()).normalized();
    EXPECT_GT(Vector3::Dot(gulls[k].o->transform().forward(), to), 0.999f) << gulls[k].o->name();
  }
  EXPECT_GT(std::fabs(turn[0]), 50);
  EXPECT_LT(turn[0] * turn[1], 0);  // round opposite ways
  EXPECT_GT(Degrees(barrel->transform().localRotation(), engine::Quaternion::identity()), 0.1f);
  ASSERT_NE(GameObject::Find("Flare1"), nullptr);
  world.StepSeconds(14);  // 21 s in
  EXPECT_EQ(GameObject::Find("Flare1"), nullptr);
  EXPECT_NE(GameObject::Find("Flare2"), nullptr);
  EXPECT_NE(GameObject::Find("DistressFlares"), nullptr);
  world.StepSeconds(15);  // 36 s in
  EXPECT_EQ(GameObject::Find("Flare2"), nullptr);
  EXPECT_EQ(GameObject::Find("DistressFlares"), nullptr);
}

// Every level with content shows the player a pointer on the craft, turned towards the level's goal.
TEST(LevelPointers, EveryLevelWithContentPointsAtItsGoal) {
  const struct {
    int level;
    const char* pointer;
    const char* goal;
  } cases[] = {{1, "1", "Collider1"},
               {2, "1", "Collider2"},
               {3, "1", "Level3"},
               {4, "1", "Level4"},
               {5, "1", "Level5"},
               {6, "1", "Collider6"},
               {7, "1", "Level7"},
               {9, "Arrow", "Collider13"},
               {10, "Arrow", "Collider17"},
               {11, "1", "Pier11"},
               {12, "12", "WinPoint"},
               {13, "RingPointer", "Ring1"},
               {14, "RacePointer", "LapCorner0"},
               {15, "RingPointer", "Incident15"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.level);
    engine::TestWorld world{game::Register};
    game::GameManager::Instance().i_CurrentLevel = c.level;
    game::GameManager::Instance().i_GameMode = 1;
    engine::PlayerPrefs::SetInt("FIRSTTIME", 0);  // a returning player: the level starts with its briefing
    const auto error = world.LoadSceneFile(engine::SourceDir() / "content/scenes/Gameplay.scene.json");
    ASSERT_FALSE(error) << *error;
    world.StepSeconds(2);
    GameObject* pointer = GameObject::Find(c.pointer);
    GameObject* goal = GameObject::Find(c.goal);
    ASSERT_NE(pointer, nullptr) << c.pointer;
    ASSERT_NE(goal, nullptr) << c.goal;
    EXPECT_TRUE(pointer->activeInHierarchy());
    const Vector3 to = (goal->transform().position() - pointer->transform().position()).normalized();
    EXPECT_GT(Vector3::Dot(pointer->transform().forward(), to), 0.98f)
        << c.pointer << " is not turned to " << c.goal;
  }
}

// What one run of level 14's race with the player's bike left on the grid comes to: the order the riders
// cross the line in, how far each tipped at worst, and the race's result.
struct RaceRun {
  std::vector<std::string> order;
  float worstTilt = 0;
  bool decided = false, won = true, gameOver = false;
};

RaceRun RideTheRace(double seconds) {
  engine::TestWorld world{game::Register};
  game::GameManager::Instance().i_CurrentLevel = 14;
  game::GameManager::Instance().i_GameMode = 1;
  engine::PlayerPrefs::SetInt("FIRSTTIME", 0);  // a returning player: the level starts with its briefing
  const auto error = world.LoadSceneFile(engine::SourceDir() / "content/scenes/Gameplay.scene.json");
  EXPECT_FALSE(error) << *error;
  RaceRun run;
  if (error) return run;
  std::vector<GameObject*> riders;
  for (const char* name : {"Rider1", "Rider2", "Rider3", "Rider4"}) riders.push_back(GameObject::Find(name));
  for (GameObject* r : riders) EXPECT_NE(r, nullptr);
  if (std::find(riders.begin(), riders.end(), nullptr) != riders.end()) return run;
  const auto* judge = GameObject::Find("RaceJudge")->GetComponent<game::RaceResult>();
  for (int f = 0; f < static_cast<int>(seconds * 60); ++f) {
    world.Step(1);
    for (GameObject* r : riders) {
      const float tilt = std::acos(std::clamp(r->transform().up().y, -1.0f, 1.0f)) * 57.29578f;
      run.worstTilt = std::max(run.worstTilt, tilt);
    }
  }
  for (const auto& place : game::Ranking_list::NAMES_)
    if (place) run.order.push_back(*place);
  run.decided = judge->decided();
  run.won = judge->won();
  run.gameOver = game::GameManager::Instance().gameover;
  return run;
}

// Left on the grid, the player watches the four riders, two of each kind, ride their lap without tipping
// over and cross the line one by one, in the same order on every run; with all four home the race is lost
// and the level ends in the game-over dialog.
TEST(BonusRace, RidersCompleteTheirLapInTheSameOrderEveryRunAndThePlayerLeftBehindLoses) {
  const RaceRun first = RideTheRace(80);
  ASSERT_EQ(first.order.size(), 4u) << "not every rider finished the lap";
  EXPECT_LT(first.worstTilt, 25) << "a rider tipped over";
  EXPECT_TRUE(first.decided);
  EXPECT_FALSE(first.won);
  EXPECT_TRUE(first.gameOver);
  const RaceRun second = RideTheRace(80);
  EXPECT_EQ(second.order, first.order);
}

}  // namespace

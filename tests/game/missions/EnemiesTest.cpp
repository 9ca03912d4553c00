/*
 * Checks what ramming does to enemy cars: the damage per hit, the fire and removal of a wreck, the
 * count of wrecks, and the win point that rises at the start and comes down for the finish.
 * StartRamming builds the scene and wires `moveup` and `enemyhealth` to the same cars, DriveAt
 * fixes the rammer's speed, and Ram hands `enemyhealth` a contact directly. Damage therefore shows
 * without a step, while fires, delayed removals and the win point's travel need the world stepped.
 * Tests that loop over levels must empty the fixture's lists first, since StartRamming appends to
 * them.
 */
#include <cmath>

#include "HazardFixture.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpriteButton.h"
#include "engine/vehicles/CarController.h"
#include "game/missions/enemyhealth.h"
#include "game/motion/moveup.h"

namespace game::test {
namespace {

/// A ramming level in small: the player's car, 24 bars and fires, 23 enemy cars, and the win point.
class Enemies : public Hazards {
 public:
  void StartRamming(int level) {
    Start(level);
    GameObject* canvas = world.Create("Bars");
    for (int s = 0; s < 24; ++s) {
      GameObject* bar = world.Create("Bar" + std::to_string(s), canvas);
      bars.push_back(bar->AddComponent<engine::Image>());
      GameObject* flame = world.Create("Fire" + std::to_string(s));
      flame->SetActive(false);
      flames.push_back(flame);
    }
    // `moveup` gets all 25 cars, `enemyhealth` only the first 23. They start kinematic, so a car
    // found not kinematic later was released by the win point.
    for (int s = 0; s < 25; ++s) {
      GameObject* car = world.Create("Car" + std::to_string(s));
      car->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
      car->GetComponent<engine::Rigidbody>()->SetUseGravity(false);
      cars.push_back(car);
    }
    cutaway = world.Create("Cutaway");
    cutaway->AddComponent<engine::Camera>();
    winObj = world.Create("WinPoint");
    winObj->transform().SetPosition({0, 10, 0});
    arrowObj = world.Create("FinishArrow");
    arrowObj->SetActive(false);
    GameObject* pointObj = world.Create("Point");
    point = pointObj->AddComponent<moveup>();
    point->camer = cutaway;
    point->win = winObj;
    point->arrow = arrowObj;
    for (GameObject* car : cars) point->car.emplace_back(car);

    rammerObj = world.Create("Rammer");
    body = rammerObj->AddComponent<engine::Rigidbody>();
    body->SetUseGravity(false);
    rammerObj->AddComponent<engine::CarController>()->usePedals = false;
    health = rammerObj->AddComponent<enemyhealth>();
    health->player = rammerObj;
    health->winpoint = pointObj;
    for (auto* b : bars) health->barfilling.emplace_back(b);
    for (GameObject* f : flames) health->fire.emplace_back(f);
    for (int s = 0; s < 23; ++s) health->cars.emplace_back(cars[static_cast<size_t>(s)]);
    world.Step(1, kDt);
  }
  // Sets the speed so that it never reads back above `kmh`. Dividing by 3.6 rounds, so 40 could
  // come back as slightly more and fall on the fast side of the threshold; the loop lowers the
  // velocity by one float at a time until it does not.
  void DriveAt(float kmh) {
    float v = kmh / 3.6f;
    body->SetVelocity({0, 0, v});
    auto* car = rammerObj->GetComponent<engine::CarController>();
    while (car->speed() > kmh) body->SetVelocity({0, 0, v = std::nextafter(v, 0.0f)});
  }
  // Keeps one collider per enemy number, so repeated rams hit the same object. Numbers run from 1
  // to 5, and the tag "enemy1" to "enemy5" is what tells them apart. After a world restart the
  // array must be cleared before the next ram.
  void Ram(int enemy) {
    if (!enemyColliders[enemy])
      enemyColliders[enemy] = &Thing("Enemy" + std::to_string(enemy), "enemy" + std::to_string(enemy), true);
    health->OnTriggerEnter(*enemyColliders[enemy]);
  }
  // The cutaway is also on while the win point first rises, so it takes the hidden pause button as
  // well to tell the descent.
  bool Lowering() { return cutaway->activeSelf() && !PauseBtnShown(); }
  bool PauseBtnShown() { return Obj("PauseBtn")->GetComponent<engine::SpriteButton>()->enabled(); }

  std::vector<engine::Image*> bars;
  std::vector<GameObject*> flames, cars;
  GameObject *cutaway = nullptr, *winObj = nullptr, *arrowObj = nullptr, *rammerObj = nullptr;
  moveup* point = nullptr;
  engine::Rigidbody* body = nullptr;
  enemyhealth* health = nullptr;
  std::array<engine::Collider*, 6> enemyColliders{};
};

TEST_F(Enemies, RamDamageDependsOnLevelEnemyAndSpeed) {
  struct Case {
    int level, enemy;
    float speed;
    int slot;
    float damage;
  };
  // Speeds 40 and 41 straddle the threshold: 40 still counts as slow. Level 12's enemy 4 is the
  // reverse of the others, losing 0.25 to a fast ram and 0.333 to a slow one.
  const Case cases[] = {
      {1, 1, 41, 0, 0.333f}, {1, 1, 40, 0, 0.25f},    {2, 2, 41, 2, 0.333f},   {4, 1, 41, 3, 0.33f},
      {4, 1, 40, 3, 0.25f},  {4, 2, 41, 4, 0.333f},   {4, 2, 20, 4, 0.25f},    {5, 3, 41, 7, 0.333f},
      {7, 1, 41, 8, 0.333f}, {8, 4, 40, 14, 0.25f},   {10, 1, 60, 15, 0.333f}, {10, 4, 5, 18, 0.333f},
      {12, 1, 41, 19, 0.5f}, {12, 3, 40, 21, 0.333f}, {12, 4, 41, 22, 0.25f},  {12, 4, 40, 22, 0.333f},
      {12, 5, 41, 23, 0.5f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("level " + std::to_string(c.level) + " enemy " + std::to_string(c.enemy) + " at " +
                 std::to_string(c.speed));
    world.Restart();
    // Without this, bars[0] to bars[23] would still be the previous case's bars, because the new
    // ones go on the end.
    bars.clear();
    flames.clear();
    cars.clear();
    enemyColliders = {};
    StartRamming(c.level);
    DriveAt(c.speed);
    Ram(c.enemy);
    EXPECT_NEAR(health->carspeed, c.speed, 1e-3);
    // All 24 bars are checked, so damage that leaks into another enemy's slot fails too.
    for (int s = 0; s < 24; ++s)
      EXPECT_NEAR(bars[static_cast<size_t>(s)]->fillAmount(), s == c.slot ? 1 - c.damage : 1, 1e-6) << s;
  }
}

TEST_F(Enemies, LevelsWithoutSlotsOnlyReadTheSpeedButStillTestTheFinish) {
  for (const int level : {3, 6, 9, 11, 13, 15}) {
    SCOPED_TRACE(level);
    world.Restart();
    bars.clear();
    flames.clear();
    cars.clear();
    enemyColliders = {};
    StartRamming(level);
    DriveAt(25);
    Ram(1);
    Ram(5);
    EXPECT_NEAR(health->carspeed, 25, 1e-3);
    for (auto* b : bars) EXPECT_EQ(b->fillAmount(), 1);
    // The count the finish waits for comes from elsewhere (the cannon, another script) in these levels.
    state().enemy = level == 3 ? 2 : level <= 7 ? 3 : level <= 10 ? 4 : 5;
    // Enemy 2 has no bar here, yet the contact still compares the count with the level's target: 2
    // on level 3, 3 on level 6, 4 on level 9.
    Ram(2);
    EXPECT_EQ(Lowering(), level == 3 || level == 6 || level == 9) << "levels 11 and past have no finish";
  }
}

TEST_F(Enemies, AnEnemyBurnsThenIsDestroyedOnceAndVanishesThreeSecondsLater) {
  StartRamming(4);
  DriveAt(20);
  // At 20 km/h each ram costs 0.25, so three leave exactly 0.25, the edge at which the fire must
  // stay off.
  Ram(1);
  Ram(1);
  Ram(1);
  world.Step(1, kDt);
  EXPECT_FALSE(flames[3]->activeSelf()) << "0.25 is not below 0.25";
  Ram(1);
  EXPECT_EQ(bars[3]->fillAmount(), 0);
  world.Step(1, kDt);
  EXPECT_TRUE(flames[3]->activeSelf());
  EXPECT_TRUE(cars[2]->GetComponent<engine::Rigidbody>()->isKinematic());
  EXPECT_EQ(state().enemy, 1);
  Ram(1);
  EXPECT_EQ(state().enemy, 1) << "a wreck is counted once";
  // 2.9 s and then 0.2 s more bracket the three-second delay from both sides.
  world.StepSeconds(2.9, kDt);
  EXPECT_TRUE(cars[2]->activeSelf());
  world.StepSeconds(0.2, kDt);
  EXPECT_FALSE(cars[2]->activeSelf());
  EXPECT_TRUE(cars[3]->activeSelf()) << "only that enemy's car goes";
}

TEST_F(Enemies, TheWinPointRisesReleasesTheLevelsCarsAndComesDownAtTheCount) {
  StartRamming(4);
  EXPECT_TRUE(cutaway->activeSelf());
  world.StepSeconds(5.1, kDt);
  EXPECT_NEAR(winObj->transform().position().y, 15.68f, 1e-4);
  EXPECT_FALSE(cutaway->activeSelf());
  EXPECT_TRUE(PauseBtnShown());
  for (int k = 0; k < 25; ++k)
    EXPECT_EQ(cars[static_cast<size_t>(k)]->GetComponent<engine::Rigidbody>()->isKinematic(),
              !(k == 0 || k == 4 || k == 5))
        << k;
  DriveAt(10);
  // Four slow rams of 0.25 empty one bar. The first wreck brings the count to 1, and only the
  // second reaches level 4's target of 2.
  for (int n = 0; n < 4; ++n) Ram(1);
  EXPECT_FALSE(Lowering());
  for (int n = 0; n < 4; ++n) Ram(2);
  EXPECT_EQ(state().enemy, 2);
  EXPECT_TRUE(Lowering());
  world.StepSeconds(5.1, kDt);
  EXPECT_NEAR(winObj->transform().position().y, 14, 1e-4);
  EXPECT_FALSE(cutaway->activeSelf());
  EXPECT_EQ(cutaway->GetComponent<engine::Camera>()->depth, -2);
  EXPECT_FALSE(arrowObj->activeSelf()) << "the arrow is level 1's";
  Ram(2);  // the finish is asked for again on every later contact
  EXPECT_TRUE(cutaway->activeSelf());
}

TEST_F(Enemies, TheWinPointReleasesByLevel) {
  struct Case {
    int level;
    std::vector<int> released;
  };
  // Car 0 is released on every level listed; the others are that level's own enemies, so levels 3
  // and 14 free car 0 alone.
  const Case cases[] = {{1, {0, 1}},       {2, {0, 2, 3}},           {3, {0}},
                        {5, {0, 6, 7, 8}}, {8, {0, 12, 13, 14, 15}}, {12, {0, 20, 21, 22, 23, 24}},
                        {14, {0}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    world.Restart();
    bars.clear();
    flames.clear();
    cars.clear();
    StartRamming(c.level);
    world.StepSeconds(5.1, kDt);
    for (int k = 0; k < 25; ++k) {
      const bool freed = std::find(c.released.begin(), c.released.end(), k) != c.released.end();
      EXPECT_EQ(cars[static_cast<size_t>(k)]->GetComponent<engine::Rigidbody>()->isKinematic(), !freed) << k;
    }
  }
}

TEST_F(Enemies, LevelOnesEnemyCallsTheFinishOnEveryRamOfAnEmptyBar) {
  StartRamming(1);
  world.StepSeconds(5.1, kDt);
  DriveAt(41);
  // 1 - 3 * 0.333 leaves 0.001, so the fourth ram is the one that empties the bar. The car then
  // goes at once, without the three-second wait of level 4.
  for (int n = 0; n < 3; ++n) Ram(1);  // three thirds leave a sliver of the bar
  EXPECT_FALSE(Lowering());
  Ram(1);
  EXPECT_TRUE(Lowering());
  EXPECT_TRUE(arrowObj->activeSelf());
  EXPECT_FALSE(cars[1]->activeSelf());
  EXPECT_TRUE(cars[1]->GetComponent<engine::Rigidbody>()->isKinematic());
  EXPECT_EQ(state().enemy, 0) << "level 1 counts nothing";
  world.StepSeconds(5.1, kDt);
  EXPECT_FALSE(cutaway->activeSelf());
  Ram(1);
  EXPECT_TRUE(cutaway->activeSelf()) << "again";
}

TEST_F(Enemies, LevelTwelveNeedsAllFiveAndEnemyFourShrugsOffFastRams) {
  StartRamming(12);
  world.StepSeconds(5.1, kDt);
  DriveAt(45);
  for (int enemy : {1, 2, 3, 5}) {
    Ram(enemy);
    Ram(enemy);
  }
  EXPECT_EQ(state().enemy, 4);
  Ram(4);
  Ram(4);
  Ram(4);
  EXPECT_NEAR(bars[22]->fillAmount(), 0.25f, 1e-5);
  EXPECT_FALSE(Lowering());
  // Three fast rams took 0.75 from enemy 4; a slow one costs 0.333, more than the 0.25 left, and
  // makes the fifth wreck.
  DriveAt(30);
  Ram(4);
  EXPECT_EQ(state().enemy, 5);
  EXPECT_TRUE(Lowering());
}

}  // namespace
}  // namespace game::test

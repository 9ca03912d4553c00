#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Light.h"
#include "engine/render/ParticleSystem.h"
#include "engine/testing/TestWorld.h"
#include "game/combat/GunController.h"
#include "game/combat/GunParticles.h"
#include "game/combat/ShotLight.h"
#include "game/register.h"

namespace game::test {
namespace {

using engine::GameObject;
using engine::Vector3;

/// Counts the "Hit" messages its object is sent and keeps the last damage record.
class HitCounter : public engine::Behaviour {
 public:
  int hits = 0;
  float damage = 0;
  void Hit(GameObject* gun) {
    ++hits;
    if (gun)
      if (auto* g = gun->GetComponent<GunController>()) damage = g->lastHit.damage;
  }
};

void RegisterWithCounter(engine::Registry& r) {
  Register(r);
  r.Behaviour<HitCounter>("HitCounter").Method("Hit", &HitCounter::Hit);
}

constexpr float kDt = 0.01f;

class Gun : public ::testing::Test {
 protected:
  /// A gun at the origin aiming down +z at a board 30 m away on layer 8, with a wall behind it on layer 9.
  GunController& Make(FireMode mode, float rate, int clip, int clips, float reload) {
    board_ = Wall("Board", 30, 8);
    wall_ = Wall("Wall", 60, 9);
    GameObject* gunObj = world.Create("Gun");
    gunObj->SetActive(false);
    GameObject* tracerObj = world.Create("Tracer", gunObj);
    tracer_ = tracerObj->AddComponent<engine::ParticleSystem>();
    tracer_->startSpeed = 100;
    GameObject* flashObj = world.Create("Flash", gunObj);
    flashObj->AddComponent<engine::ParticleSystem>()->playOnAwake = false;
    flash_ = flashObj->AddComponent<GunParticles>();
    GameObject* lightObj = world.Create("Light", gunObj);
    lightObj->AddComponent<engine::Light>();
    light_ = lightObj->AddComponent<ShotLight>();
    gun_ = gunObj->AddComponent<GunController>();
    gun_->fireMode = mode;
    gun_->fireRate = rate;
    gun_->burstRate = 3;
    gun_->clipSize = clip;
    gun_->totalClips = clips;
    gun_->reloadTime = reload;
    gun_->fireRange = 100;
    gun_->baseDamage = 7;
    gun_->hitLayers = 1 << 8;
    gun_->traceFire = tracer_;
    gun_->shootingEmitter = flash_;
    gun_->shotLight = light_;
    gunObj->SetActive(true);
    world.Step(1, kDt);
    return *gun_;
  }
  GameObject* Wall(const char* name, float z, int layer) {
    GameObject* w = world.Create(name);
    w->SetLayer(layer);
    w->transform().SetPosition(Vector3(0, 0, z));
    w->AddComponent<engine::BoxCollider>()->SetSize(Vector3(10, 10, 1));
    w->AddComponent<HitCounter>();
    return w;
  }
  /// Holds the trigger towards +z for `frames` frames; the number of rounds fired.
  int Hold(int frames) {
    int fired = 0;
    for (int i = 0; i < frames; ++i) {
      const int before = gun_->currentRounds;
      gun_->Fire(Vector3(0, 0, 50));
      world.Step(1, kDt);
      fired += before > gun_->currentRounds ? before - gun_->currentRounds : 0;
    }
    return fired;
  }
  int Hits(GameObject* target) { return target->GetComponent<HitCounter>()->hits; }

  engine::TestWorld world{RegisterWithCounter};
  GunController* gun_ = nullptr;
  engine::ParticleSystem* tracer_ = nullptr;
  GunParticles* flash_ = nullptr;
  ShotLight* light_ = nullptr;
  GameObject* board_ = nullptr;
  GameObject* wall_ = nullptr;
};

// Shots while the trigger is held for 0.95 s, by mode: a shot every 0.1 s and a little (the first frame
// after the delay), a semi-automatic gun once, a burst gun that refills at the next pull as often as a full
// automatic.
TEST_F(Gun, FireRateAndModes) {
  struct Case {
    FireMode mode;
    float rate;
    int shots;
  };
  const Case cases[] = {{FireMode::FULL_AUTO, 10, 9},
                        {FireMode::SEMI_AUTO, 10, 1},
                        {FireMode::BURST, 10, 9},
                        {FireMode::FULL_AUTO, 4, 4}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << static_cast<int>(c.mode) << " at " << c.rate);
    Make(c.mode, c.rate, 100, 3, 1);
    EXPECT_EQ(Hold(95), c.shots);
    EXPECT_EQ(Hits(board_), c.shots);
    EXPECT_FLOAT_EQ(board_->GetComponent<HitCounter>()->damage, 7);
    engine::DestroyImmediate(&gun_->gameObject());
    engine::DestroyImmediate(board_);
    engine::DestroyImmediate(wall_);
  }
}

TEST_F(Gun, TheLastRoundStartsATimedReloadAndShotsMeanwhileDoNothing) {
  GunController& gun = Make(FireMode::FULL_AUTO, 20, 3, 3, 0.5f);
  gun.autoReload = false;  // the last round reloads all the same
  EXPECT_EQ(Hold(20), 3);
  EXPECT_TRUE(gun.Reloading());
  EXPECT_EQ(gun.currentRounds, 0);
  // Held through the reload: nothing fires until it is done, half a second after the last round.
  EXPECT_EQ(Hold(35), 0);
  EXPECT_TRUE(gun.Reloading());
  world.Step(10, kDt);
  EXPECT_FALSE(gun.Reloading());
  EXPECT_EQ(gun.currentRounds, 3);
  EXPECT_EQ(Hits(board_), 3);
  EXPECT_EQ(gun.totalClips, 2);  // unlimited: reloading takes no clip
}

TEST_F(Gun, ClipsRunOutWhenNotUnlimited) {
  GunController& gun = Make(FireMode::FULL_AUTO, 50, 2, 2, 0.05f);
  gun.unlimited = false;
  EXPECT_EQ(gun.totalClips, 1);  // the loaded clip left the stock
  Hold(30);
  EXPECT_EQ(gun.totalClips, 0);
  Hold(30);
  EXPECT_EQ(gun.currentRounds, 0);
  EXPECT_FALSE(gun.Reloading());  // nothing left to load
  gun.Reload();
  EXPECT_FALSE(gun.Reloading());
}

TEST_F(Gun, EveryEnablingTakesAClip) {
  GunController& gun = Make(FireMode::FULL_AUTO, 10, 5, 4, 1);
  gun.SetEnabled(false);
  gun.SetEnabled(true);
  EXPECT_EQ(gun.totalClips, 2);
  EXPECT_TRUE(gun.freeToShoot);
}

TEST_F(Gun, TheRayStrikesOnlyTheChosenLayers) {
  struct Case {
    int layers;
    int boardHits, wallHits;
    float tracerLife;  // (distance - 10) / speed, or 1 for a miss
  };
  const Case cases[] = {{1 << 8, 1, 0, (29.5f - 10) / 100},
                        {1 << 9, 0, 1, (59.5f - 10) / 100},
                        {(1 << 8) | (1 << 9), 1, 0, (29.5f - 10) / 100},
                        {1 << 3, 0, 0, 1}};
  GunController& gun = Make(FireMode::SEMI_AUTO, 10, 10, 3, 1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.layers);
    const int board = Hits(board_), wall = Hits(wall_);
    gun.hitLayers = c.layers;
    gun.SetEnabled(false);
    gun.SetEnabled(true);  // a semi-automatic gun shoots once per enabling
    world.Step(12, kDt);   // and no sooner than its rate allows
    Hold(2);
    EXPECT_EQ(Hits(board_) - board, c.boardHits);
    EXPECT_EQ(Hits(wall_) - wall, c.wallHits);
    EXPECT_NEAR(tracer_->startLifetime, c.tracerLife, 1e-3f);
  }
}

TEST_F(Gun, AHitCloserThanTenUnitsGivesTheTracerNoLife) {
  GunController& gun = Make(FireMode::FULL_AUTO, 10, 10, 3, 1);
  board_->transform().SetPosition(Vector3(0, 0, 5));
  world.Step(1, kDt);
  Hold(1);
  EXPECT_EQ(Hits(board_), 1);
  EXPECT_FLOAT_EQ(tracer_->startLifetime, 0);
  EXPECT_TRUE(gun.isFiring == false);
}

TEST_F(Gun, TheMuzzleLightBlinksEverySecondFrameWhileFiringAndIsOffAfter) {
  Make(FireMode::FULL_AUTO, 60, 1000, 3, 1);
  auto* light = light_->GetComponent<engine::Light>();
  std::vector<bool> seen;
  for (int i = 0; i < 9; ++i) {
    gun_->Fire(Vector3(0, 0, 50));
    world.Step(1, 1.0f / 60);
    seen.push_back(light->enabled());
  }
  int changes = 0;
  for (size_t i = 2; i < seen.size(); ++i) changes += seen[i] != seen[i - 1];
  EXPECT_GE(changes, 3);
  EXPECT_LE(changes, 4);
  world.Step(2, 1.0f / 60);
  EXPECT_FALSE(light_->enabled());
  EXPECT_FALSE(light->enabled());
  EXPECT_FALSE(flash_->GetComponent<engine::ParticleSystem>()->isPlaying());
}

}  // namespace
}  // namespace game::test

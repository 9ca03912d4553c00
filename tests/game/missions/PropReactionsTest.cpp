/*
 * Checks how the mission props answer trigger volumes, contacts and passing time, by calling their
 * handlers directly and reading the result from the objects or the shared game state. The fixture
 * builds tagged volumes and contacts by hand, so no real overlap or impact has to be simulated.
 * The time-driven props (the bobbing container, the chasers, the first-play hint) are stepped
 * through the world instead, with expected values worked out from the elapsed seconds. Each test
 * begins with a start or restart of a level, because several props read or write that state.
 */
#include "../gameplay/GameplayFixture.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collision.h"
#include "engine/render/MeshRenderer.h"
#include "engine/vehicles/NavAgent.h"
#include "game/missions/active.h"
#include "game/missions/chaup.h"
#include "game/missions/container.h"
#include "game/missions/destinagtion.h"
#include "game/missions/finding.h"
#include "game/missions/freez.h"
#include "game/missions/newhadel.h"
#include "game/missions/ok.h"
#include "game/missions/particelsfalse.h"
#include "game/missions/tagScrript.h"

namespace game::test {
namespace {

/// The gameplay fixture, with builders for the tagged volumes and bodies the props react to.
class PropReactions : public Gameplay {
 public:
  // The world keeps the object and its collider; the reference is only for handing to a handler.
  // The volume stays in the world afterwards, so later frames of the same test still contain it.
  engine::BoxCollider& Volume(const std::string& name, const std::string& tag) {
    GameObject* obj = world.Create(name);
    obj->SetTag(tag);
    auto* box = obj->AddComponent<engine::BoxCollider>();
    box->SetIsTrigger(true);
    return *box;
  }
  /// A contact with an object of this name and tag, touching at `at`.
  engine::Collision Touch(const std::string& name, const std::string& tag, Vector3 at = Vector3::zero()) {
    // Fills in just the collider and one contact point. A handler that reads more of the collision
    // than that sees default values.
    GameObject* obj = world.Create(name);
    obj->SetTag(tag);
    engine::Collision c;
    c.collider = obj->AddComponent<engine::BoxCollider>();
    c.contacts[0].point = at;
    c.contactCount = 1;
    return c;
  }
  // With `active` false the object starts hidden, which lets a test prove that a prop switches it
  // on.
  GameObject* Shown(const std::string& name, bool active = true) {
    GameObject* obj = world.Create(name);
    obj->SetActive(active);
    return obj;
  }
  static bool RenderersOn(GameObject* obj) { return obj->GetComponent<engine::MeshRenderer>()->enabled(); }
};

TEST_F(PropReactions, FloatingVolumesLiftTheVehicleAndTheLandingOnesSetItDown) {
  Start(1);
  GameObject* car = world.Create("Car");
  auto* body = car->AddComponent<engine::Rigidbody>();
  body->SetMass(300);
  // The mass of 300 and the frozen rotation differ from what the landing sets (1000 and no
  // constraints), so the checks after "force1" can pass only if the handler wrote both.
  body->SetConstraints(engine::RigidbodyConstraints::FreezeRotation);
  auto* path = world.Spawn<freez>("Path");
  path->player = car;
  // The camera, Coll, Coll2 and both Use objects start hidden and must be switched on by a lift.
  // Coll1 and Coll3 start shown, so their being hidden after a landing is a real change too.
  path->camer = Shown("FloatCam", false);
  path->coll = Shown("Coll", false);
  path->coll1 = Shown("Coll1");
  path->coll2 = Shown("Coll2", false);
  path->coll3 = Shown("Coll3");
  path->use = {Shown("Use0", false), Shown("Use1", false)};
  world.Step(1, kDt);

  path->OnTriggerEnter(Volume("Up", "force"));
  EXPECT_FALSE(body->useGravity());
  EXPECT_FLOAT_EQ(body->angularDrag(), 0.05f);
  EXPECT_TRUE(path->coll->activeSelf());
  EXPECT_TRUE(path->use[0]->activeSelf());
  EXPECT_TRUE(path->camer->activeSelf()) << "the floating camera comes on";

  path->OnTriggerEnter(Volume("Down", "force1"));
  EXPECT_TRUE(body->useGravity());
  EXPECT_EQ(body->mass(), 1000);
  EXPECT_EQ(body->constraints(), engine::RigidbodyConstraints::None);
  EXPECT_FALSE(path->coll->activeSelf());
  EXPECT_FALSE(path->coll1->activeSelf());
  EXPECT_FALSE(path->use[0]->activeSelf());
  EXPECT_FALSE(path->camer->activeSelf());

  // The second pair: up by "force2", down by "force3", which also counts the lifter's fork as lowered.
  path->OnTriggerEnter(Volume("Up2", "force2"));
  EXPECT_FALSE(body->useGravity());
  EXPECT_TRUE(path->coll2->activeSelf());
  EXPECT_TRUE(path->use[1]->activeSelf());
  // Cleared by hand so that the true value checked below can come only from the "force3" volume.
  state().down = false;
  path->OnTriggerEnter(Volume("Down2", "force3"));
  EXPECT_TRUE(state().down);
  EXPECT_TRUE(body->useGravity());
  EXPECT_FALSE(path->coll2->activeSelf());
  EXPECT_FALSE(path->coll3->activeSelf());
  EXPECT_FALSE(path->use[1]->activeSelf());

  path->OnTriggerEnter(Volume("Grass", "terrain"));
  EXPECT_TRUE(body->useGravity()) << "other volumes change nothing";
  EXPECT_FALSE(path->camer->activeSelf());
}

TEST_F(PropReactions, OnlyAJumpSpinsTheVehicle) {
  Start(1);
  GameObject* car = world.Create("Car");
  auto* body = car->AddComponent<engine::Rigidbody>();
  body->SetUseGravity(false);
  auto* spin = car->AddComponent<newhadel>();
  // No frame is stepped in this test: the spin is read straight after the handler, before drag or
  // physics could alter it. The kerb goes first, while the body is still at rest, so a wrong
  // reaction would show.
  spin->OnCollisionEnter(Touch("Kerb", "terrain"));
  EXPECT_NEAR(body->angularVelocity().magnitude(), 0, 1e-5);
  spin->OnCollisionEnter(Touch("Ramp", "jump"));
  EXPECT_NEAR(body->angularVelocity().y, 20, 1e-3);
  EXPECT_NEAR(body->angularVelocity().x, 0, 1e-5);
}

TEST_F(PropReactions, TheNamedWaterSplashesWhereItIsTouched) {
  Start(1);
  GameObject* boat = world.Create("Boat");
  auto* sound = boat->AddComponent<engine::AudioSource>();
  // Without this the source could already be playing before the hull touches anything, and the
  // sound checks would prove nothing.
  sound->playOnAwake = false;
  sound->clip = engine::AudioClip::Load("sounds/splash.wav");
  GameObject* splash = Shown("Splash");
  auto* hull = world.Spawn<chaup>("Hull");
  hull->boat = boat;
  hull->splash = splash;
  hull->OnCollisionEnter(Touch("Water", "water", Vector3(3, 0, 4)));
  EXPECT_FALSE(sound->isPlaying()) << "only the water of that name splashes";
  // The two touches swap name and tag: the first has the tag "water" under another name, the
  // second the right name and no tag. Only the second splashes, so the name decides.
  hull->OnCollisionEnter(Touch("WaterProNighttime", "Untagged", Vector3(3, 0, 4)));
  EXPECT_TRUE(sound->isPlaying());
  // The splash is a copy of the template, told apart by the "(Clone)" ending. The copy has to
  // stand at the contact point (3, 0, 4).
  GameObject* copy = GameObject::Find("Splash(Clone)");
  ASSERT_NE(copy, nullptr);
  EXPECT_NEAR((copy->transform().position() - Vector3(3, 0, 4)).magnitude(), 0, 1e-4);
}

TEST_F(PropReactions, TyreEffectsFollowWaterAndGroundAndIgnoreOtherVolumes) {
  Start(1);
  auto* tyres = world.Spawn<particelsfalse>("Tyres");
  for (int k = 0; k < 8; ++k) {
    GameObject* effect = world.Create("Effect" + std::to_string(k));
    effect->AddComponent<engine::MeshRenderer>();
    tyres->trye.emplace_back(effect);
  }
  // One digit per effect in list order, 1 for a renderer that is on. Entries 0 to 3 belong to the
  // ground and 4 to 7 to water, so "00001111" means the tyres are in water.
  auto pattern = [&] {
    std::string s;
    for (const auto& e : tyres->trye) s += RenderersOn(e.get()) ? '1' : '0';
    return s;
  };
  tyres->OnTriggerStay(Volume("River", "water"));
  EXPECT_TRUE(state().water);
  EXPECT_EQ(pattern(), "00001111");
  tyres->OnTriggerStay(Volume("Bridge", "myCar"));
  EXPECT_TRUE(state().water);
  EXPECT_EQ(pattern(), "00001111") << "a volume neither water nor ground leaves the effects as they were";
  tyres->OnTriggerStay(Volume("Field", "terrain"));
  EXPECT_FALSE(state().water);
  EXPECT_EQ(pattern(), "11110000");
}

TEST_F(PropReactions, TheContainerBobsUpAndDownAndSways) {
  Start(1);
  auto* box = world.Spawn<container>("Container");
  world.StepSeconds(2, kDt);
  const float y = box->transform().localPosition().y;
  // The first frame adds no height, hence one kDt less: after 2 s the container is a quarter of a
  // frame's time short of 0.5.
  EXPECT_NEAR(y, 0.25f * (2 - kDt), 0.02f) << "rising at a quarter metre a second";
  const float t = static_cast<float>(engine::Time::time);
  const Vector3 tilt = box->transform().localEulerAngles();
  // Euler angles are read back between 0 and 360, so a tilt of -0.5 comes as 359.5 and must be
  // brought back before it is compared with a sine.
  auto wrapped = [](float deg) { return deg > 180 ? deg - 360 : deg; };
  EXPECT_NEAR(wrapped(tilt.x), std::sin(7 * t), 0.02f);
  EXPECT_NEAR(wrapped(tilt.z), std::sin(7 * t), 0.02f);
  world.StepSeconds(16, kDt);  // up to 3.7 by 14.8 s, and on its way down again
  // Rising to 3.7 at 0.25 a second takes 14.8 s. At 18 s the container has been sinking for 3.2 s
  // less one frame, which puts it near 3.7 - 0.8 = 2.9.
  EXPECT_NEAR(box->transform().localPosition().y, 3.7f - 0.25f * (18 - kDt - 14.8f), 0.03f);
}

TEST_F(PropReactions, TheEndEventPutsTheFiveEffectsAway) {
  Start(1);
  auto* effects = world.Spawn<ok>("Effects");
  // One object more than the event puts away, so that an overrun past entry 4 would be noticed.
  for (int k = 0; k < 6; ++k) effects->trye.emplace_back(Shown("Fx" + std::to_string(k)));
  effects->end();
  for (int k = 0; k < 5; ++k) EXPECT_FALSE(effects->trye[k]->activeSelf()) << k;
  EXPECT_TRUE(effects->trye[5]->activeSelf()) << "only entries 0 to 4";
}

TEST_F(PropReactions, TheRemoverTakesOnlyVanishingObjects) {
  Start(1);
  auto* remover = world.Spawn<active>("Remover");
  engine::BoxCollider& crate = Volume("Crate", "vanish");
  engine::BoxCollider& car = Volume("Car", "myCar");
  remover->OnTriggerEnter(car);
  remover->OnTriggerEnter(crate);
  EXPECT_FALSE(crate.gameObject().activeSelf());
  EXPECT_TRUE(car.gameObject().activeSelf());
}

TEST_F(PropReactions, ChasersKeepHeadingForWhereTheirTargetIsNow) {
  Start(1);
  GameObject* player = world.Create("Player");
  GameObject* chaser = world.Create("Chaser");
  auto* own = chaser->AddComponent<engine::NavAgent>();
  // Two ways of chasing are covered: this component steers the agent on its own object, while the
  // sender below steers the agent of another object, the car.
  chaser->AddComponent<finding>()->target = player;
  GameObject* car = world.Create("Car");
  auto* other = car->AddComponent<engine::NavAgent>();
  auto* sender = world.Spawn<destinagtion>("Sender");
  sender->car = car;
  sender->player = player;
  // The second position matters: a chaser that took its destination once at the start would pass
  // the first round and fail here.
  for (const Vector3 at : {Vector3(10, 0, 0), Vector3(-4, 0, 25)}) {
    player->transform().SetPosition(at);
    world.Step(1, kDt);
    EXPECT_NEAR((own->destination() - at).magnitude(), 0, 1e-4);
    EXPECT_NEAR((other->destination() - at).magnitude(), 0, 1e-4);
  }
}

TEST_F(PropReactions, TheFirstPlayHintGrowsStaysSevenSecondsAndGoesOnce) {
  struct Case {
    int level;
    bool firstTime, allowed, shows;
  };
  for (const Case c : {Case{1, true, true, true}, Case{2, true, true, false}, Case{1, false, true, false},
                       Case{1, true, false, false}}) {
    SCOPED_TRACE(::testing::Message()
                 << "level " << c.level << " first " << c.firstTime << " allowed " << c.allowed);
    Restart(c.level);
    // Both flags and the hint object at scale zero are in place before the component is spawned,
    // so it finds them whenever it first looks.
    state().firsttimetag = c.firstTime;
    state().showtag = c.allowed;
    GameObject* hint = world.Create("tag1");
    hint->transform().SetLocalScale(Vector3::zero());
    world.Spawn<tagScrript>("Hint");
    world.StepSeconds(1.1, kDt);
    EXPECT_NEAR(hint->transform().localScale().x, c.shows ? 1 : 0, 1e-4);
    if (!c.shows) continue;
    EXPECT_FALSE(state().firsttimetag);
    // Counted from the spawn, the checks fall at 1.1 s (grown), 7.6 s (still full size), 9.6 s
    // (gone) and 12.6 s (still gone).
    world.StepSeconds(6.5, kDt);
    EXPECT_NEAR(hint->transform().localScale().x, 1, 1e-4) << "it stays seven seconds";
    world.StepSeconds(2, kDt);
    EXPECT_NEAR(hint->transform().localScale().x, 0, 1e-4);
    world.StepSeconds(3, kDt);
    EXPECT_NEAR(hint->transform().localScale().x, 0, 1e-4) << "and does not come back";
  }
}

}  // namespace
}  // namespace game::test

/*
 * Checks that only one engine can run at a time and that a restarted world carries nothing over
 * from the one before. Both tests fill a world through Crate, then either try to start another
 * engine beside it or restart it. Afterwards they ask the process-wide entry points, such as
 * GameObject::Find and PlayerPrefs, which world they now reach.
 */
#include <filesystem>
#include <stdexcept>
#include <string>

#include "PhysicsKit.h"
#include "engine/platform/PlayerPrefs.h"

namespace engine::test {
namespace {

// A body on a static floor, so both worlds below hold solid colliders and a body when they end.
GameObject* Crate(TestWorld& world) {
  GameObject* floor = world.Create("floor");
  floor->AddComponent<BoxCollider>()->SetSize({10, 1, 10});
  GameObject* crate = world.Create("crate");
  // The floor's top is at 0.5, so a crate 1 high starts just touching it and rests at y = 1.
  crate->transform().SetPosition({0, 1, 0});
  crate->AddComponent<BoxCollider>();
  crate->AddComponent<Rigidbody>();
  world.Step(5, 0.03f);
  return crate;
}

TEST(WorldLifetime, ASecondEngineWhileOneRunsIsRefusedAndTheFirstRunsOnAndEndsCleanly) {
  TestWorld world;
  GameObject* crate = Crate(world);
  try {
    TestWorld nested;
    ADD_FAILURE() << "a second world was made while the first runs";
  } catch (const std::logic_error& e) {
    EXPECT_NE(std::string(e.what()).find("already running"), std::string::npos) << e.what();
  }
  // The engine itself refuses too, without a test world around it.
  EXPECT_THROW(Engine second, std::logic_error);
  ASSERT_EQ(Engine::CurrentOrNull(), &world.engine());
  EXPECT_EQ(GameObject::Find("crate"), crate);
  const float before = crate->transform().position().y;
  crate->GetComponent<Rigidbody>()->SetVelocity({0, 2, 0});
  world.Step(2, 0.03f);
  EXPECT_GT(crate->transform().position().y, before) << "the first world still steps its physics";
}

TEST(WorldLifetime, ARestartedWorldStartsAfreshAfterOneWithColliders) {
  TestWorld world;
  // The object goes away with its world, so a Ref is held: it turns false, where a raw pointer
  // would dangle.
  Ref<GameObject> old(Crate(world));
  PlayerPrefs::SetInt("kept", 1);
  Debug::LogWarning("the first run");
  // Kept by value, so the old folder can still be looked up after the restart.
  const std::filesystem::path firstData = world.dataDir();
  world.Restart();
  EXPECT_FALSE(old);
  EXPECT_EQ(GameObject::Find("crate"), nullptr);
  EXPECT_FALSE(world.Logged("the first run"));
  EXPECT_FALSE(PlayerPrefs::HasKey("kept"));
  EXPECT_FALSE(std::filesystem::exists(firstData));
  GameObject* crate = Crate(world);
  world.Step(30, 0.03f);
  EXPECT_NEAR(crate->transform().position().y, 1, 0.05f) << "the new world's crate rests on its floor";
}

}  // namespace
}  // namespace engine::test

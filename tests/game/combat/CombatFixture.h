#pragma once
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/SourceTree.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Image.h"
#include "game/gameplay/GameController.h"
#include "game/missions/shiphealth.h"
#include "game/register.h"
#include "game/state/GameManager.h"

namespace game::test {

using engine::GameObject;
using engine::Vector3;

/// tests/fixtures/scenes/combat.scene.json: the controller and panels of "GamePlay", a cannon on a frozen
/// ship, the two target ships "passangership1" ("Projectile") and "passangership2" ("Projectile1") held still
/// in the air, a "water" floor, a "road", an untagged rock, and the shell template "Shell".
class Combat : public ::testing::Test {
 public:
  void Start(int level) {
    GameManager::Instance().i_CurrentLevel = level;
    const auto error =
        world.LoadSceneFile(engine::SourceDir() / "tests" / "fixtures/scenes/combat.scene.json");
    ASSERT_FALSE(error) << *error;
    world.Step(1, kDt);
    GameManager::Instance().i = 2;  // aiming the cannon
  }

  GameManager& state() { return GameManager::Instance(); }
  GameObject* ById(std::string_view id) { return engine::SceneManager::Current()->FindById(id); }
  shiphealth& Health(std::string_view id) { return *ById(id)->GetComponent<shiphealth>(); }
  float Bar(std::string_view id) { return ById(id)->GetComponent<engine::Image>()->fillAmount(); }
  engine::Rigidbody& Body(std::string_view id) { return *ById(id)->GetComponent<engine::Rigidbody>(); }
  bool ColliderOn(std::string_view id) { return ById(id)->GetComponent<engine::BoxCollider>()->enabled(); }

  /// A shell thrown at the object from three metres to its left; true once it is gone (it struck something
  /// that ends it), false when it is still about after a second.
  bool Strike(std::string_view id) {
    const Vector3 at = ById(id)->transform().position() + Vector3(-3, 0, 0);
    GameObject* shell =
        engine::SceneManager::InstantiateTemplate("Shell", at, engine::Quaternion::identity());
    EXPECT_NE(shell, nullptr);
    shell->GetComponent<engine::Rigidbody>()->SetVelocity(Vector3(40, 0, 0));
    engine::Ref<GameObject> ref = shell;
    for (int i = 0; i < 50 && ref; ++i) world.Step(1, kDt);
    return !ref;
  }
  int CountNamed(std::string_view name) {
    int n = 0;
    for (GameObject* root : engine::SceneManager::GetActiveScene().GetRootGameObjects())
      n += root->name() == name;
    return n;
  }

  static constexpr float kDt = 0.02f;
  static constexpr float kFixedStep = 0.03f;
  engine::TestWorld world{Register};
};

}  // namespace game::test

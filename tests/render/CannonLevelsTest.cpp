#include "GlRenderFixture.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/SourceTree.h"
#include "engine/scene/SceneManager.h"
#include "game/gameplay/GameController.h"
#include "game/gameplay/controlshift.h"
#include "game/state/GameManager.h"

namespace engine::test {
namespace {

/// The gameplay scene at one of the cannon levels, as the player sees it.
class CannonLevel : public GlRenderTest {
 protected:
  void StartLevel(int level) {
    game::GameManager::Instance().i_CurrentLevel = level;
    engine::PlayerPrefs::SetInt("FIRSTTIME", 0);  // a returning player: the level starts with its briefing
    const auto error = world().LoadSceneFile(engine::SourceDir() / "content/scenes/Gameplay.scene.json");
    ASSERT_FALSE(error.has_value()) << *error;
  }
  /// The cannon manned, as its button does.
  void ManTheCannon() {
    GameObject* controls = GameObject::Find("ShipControls");
    ASSERT_NE(controls, nullptr);
    controls->GetComponent<game::controlshift>()->toop1();
  }
  /// A shell thrown straight at the named craft from close by.
  void ShellAt(std::string_view name) {
    GameObject* target = GameObject::Find(name);
    ASSERT_NE(target, nullptr) << name;
    const Vector3 at = target->transform().position() + Vector3(0, 1.2f, 0) - target->transform().right() * 4;
    GameObject* shell = SceneManager::InstantiateTemplate("Shell", at, Quaternion::identity());
    ASSERT_NE(shell, nullptr);
    shell->GetComponent<Rigidbody>()->SetVelocity(target->transform().right() * 40);
  }
};

TEST_F(CannonLevel, Level2FirstFrame) {
  StartLevel(2);
  ExpectLooksLikeReference(Render(1), "level2-start");
}

// The gunboat struck: a second later the screen starts going black for the hand-over to the second boat.
TEST_F(CannonLevel, Level2HandOverFade) {
  StartLevel(2);
  Render(2);
  game::GameController::instance->okbtn();
  ManTheCannon();
  Render(2);
  ShellAt("EnemyGunboat");
  Render(10);
  ASSERT_TRUE(game::GameManager::Instance().gamewin);
  // 1 s to the fade, then 0.15 s a tenth of black.
  ExpectLooksLikeReference(Render(50), "level2-handover");
}

// Level 7 from the cannon, turned towards the first passenger ship after a hit has set it burning.
TEST_F(CannonLevel, Level7BurningShip) {
  StartLevel(7);
  Render(2);
  game::GameController::instance->okbtn();
  ManTheCannon();
  Render(2);
  ShellAt("passangership1");
  Render(4);
  GameObject* ship = GameObject::Find("passangership1");
  GameObject* barrel = GameObject::Find("Barrel");
  Vector3 to = ship->transform().position() - barrel->transform().position();
  barrel->transform().SetLocalEulerAngles(Vector3(-2, std::atan2(to.x, to.z) * Mathf::Rad2Deg, 0));
  ExpectLooksLikeReference(Render(30), "level7-burning");
  EXPECT_LT(game::GameManager::Instance().enemy, 1);
}

// The gun range with the trigger held on the middle board: flash, tracer, light and sparks.
TEST_F(CannonLevel, GunRangeFiring) {
  const auto error = world().LoadSceneFile(engine::SourceDir() / "content/scenes/GunRange.scene.json");
  ASSERT_FALSE(error.has_value()) << *error;
  Render(2);
  world().PressAt(kWidth * 0.5f, kHeight * 0.55f);
  ExpectLooksLikeReference(Render(7), "gun-range");
}

}  // namespace
}  // namespace engine::test

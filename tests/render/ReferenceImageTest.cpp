/*
 * Steps a scene to a chosen moment and compares the last frame with a committed picture, first for
 * small fixture scenes, then for the gameplay scene at several levels. The gameplay helpers set
 * the level and a preference before loading, and the tests then drive the game through its own
 * objects. Steps last a fixed 1/30 s, so the number of frames run is part of what a reference
 * shows.
 */
#include <cmath>

#include "GlRenderFixture.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/SourceTree.h"
#include "engine/render/Light.h"
#include "engine/ui/Image.h"
#include "engine/vehicles/CarController.h"
#include "engine/vehicles/FollowCamera.h"
#include "game/ai/Ranking_list.h"
#include "game/effects/Clay_Shader.h"
#include "game/effects/FadeToBlack.h"
#include "game/gameplay/GameController.h"
#include "game/state/GameManager.h"
#include "game/vehicles/jet_ski_stunt_1.h"

namespace engine::test {
namespace {

using ReferenceImage = GlRenderTest;

TEST_F(ReferenceImage, LitPrimitivesWithWaterFogAndSky) {
  Load("riverbank.scene.json");
  // Six frames put the scene 0.2 s in; its water moves with time, so another count would draw
  // another picture.
  ExpectLooksLikeReference(Render(6), "riverbank");
}

TEST_F(ReferenceImage, SpriteHudWithTextOverTheWorldAndAMapViewport) {
  Load("hud.scene.json");
  ExpectLooksLikeReference(Render(), "hud");
}

TEST_F(ReferenceImage, CanvasWithFilledImagesASliderAToggleAndButtons) {
  Load("settings.scene.json");
  ExpectLooksLikeReference(Render(), "settings");
}

/// The real gameplay scene at level 1, as the player sees it.
class LevelOne : public GlRenderTest {
 protected:
  void StartLevelOne() {
    game::GameManager::Instance().i_CurrentLevel = 1;
    engine::PlayerPrefs::SetInt("FIRSTTIME", 0);  // a returning player: the level starts with its briefing
    const auto error = world().LoadSceneFile(engine::SourceDir() / "content/scenes/Gameplay.scene.json");
    ASSERT_FALSE(error.has_value()) << *error;
  }
};

TEST_F(LevelOne, FirstFrame) {
  StartLevelOne();
  ExpectLooksLikeReference(Render(1), "level1-start");
}

TEST_F(LevelOne, PauseDialog) {
  StartLevelOne();
  Render(2);
  // The dialog is opened through this pointer, so a missing controller ends the test here instead
  // of being dereferenced.
  ASSERT_NE(game::GameController::instance, nullptr);
  game::GameController::instance->okbtn();  // the briefing read
  Render(1);
  game::GameController::instance->PauseBtnUp();
  ExpectLooksLikeReference(Render(2), "level1-pause");
}

TEST_F(LevelOne, LevelCompleteDialog) {
  StartLevelOne();
  Render(2);
  ASSERT_NE(game::GameController::instance, nullptr);
  game::GameController::instance->okbtn();
  Render(1);
  game::GameController::instance->ShowLevelCompleteDialog();
  ExpectLooksLikeReference(Render(40), "level1-complete");
}

}  // namespace
TEST_F(LevelOne, FirstFrameInClay) {
  StartLevelOne();
  auto* clay = engine::GameObject::Find("ZentMainCamera")->AddComponent<game::Clay_Shader>();
  // Set before a frame is stepped, so the single frame pictured already has these values.
  clay->Background = 6;
  clay->Threshold = 1;
  clay->DotSize = 1;
  ExpectLooksLikeReference(Render(1), "level1-clay");
}

TEST_F(LevelOne, HalfWayToBlack) {
  StartLevelOne();
  auto* fade = engine::GameObject::Find("GamePlay")->AddComponent<game::FadeToBlack>();
  fade->fadeTime = 2;
  fade->fadeToReset = true;
  // 30 frames of 1/30 s: one second of the two.
  ExpectLooksLikeReference(Render(30), "level1-fade-half");
  // A steady fade over 2 s moves by 1/60, about 0.017, a frame: the tolerance allows one frame's
  // difference but not two.
  EXPECT_NEAR(fade->alphaFadeValue, 0.5f, 0.02f);
}

/// The bonus levels, seen from a camera put where the picture needs it.
class BonusLevel : public GlRenderTest {
 protected:
  void Start(int level) {
    game::GameManager::Instance().i_CurrentLevel = level;
    engine::PlayerPrefs::SetInt("FIRSTTIME", 0);  // a returning player: the level starts with its briefing
    const auto error = world().LoadSceneFile(engine::SourceDir() / "content/scenes/Gameplay.scene.json");
    ASSERT_FALSE(error.has_value()) << *error;
    // One frame runs before the briefing is looked for and hidden; a level without one simply goes
    // on.
    Render(1);
    if (GameObject* briefing = GameObject::Find("MissionPanel")) briefing->SetActive(false);
  }
  void LookFrom(const Vector3& eye, const Vector3& at) {
    GameObject* cam = GameObject::Find("ZentMainCamera");
    ASSERT_NE(cam, nullptr);
    // Left on, the follow camera could move the view off the pose set below as frames are stepped.
    cam->GetComponent<FollowCamera>()->SetEnabled(false);
    cam->transform().SetPosition(eye);
    cam->transform().LookAt(at);
  }
};

TEST_F(BonusLevel, RankingBoardAfterTheRace) {
  Start(14);
  for (const char* rider : {"Rider3", "Rider1", "You", "Rider4", "Rider2"}) game::Ranking_list::Enter(rider);
  SendMessage(GameObject::Find("RankingBoard"), "SetData");
  // Same height and z, 9 units apart in x: the view runs level along +x.
  LookFrom({1277, 37.5f, 112}, {1286, 37.5f, 112});
  ExpectLooksLikeReference(Render(2), "level14-board");
}

// Ridden over level 13's ramp at full throttle, the jet ski is seen by the ramp's side camera in slow
// motion, nose going down over the landing marker.
TEST_F(BonusLevel, JetSkiInAStunt) {
  Start(13);
  GameObject* jet = GameObject::Find("JETSKI");
  GameObject* lip = GameObject::Find("RampLip");
  GameObject* ring = GameObject::Find("Ring3");
  ASSERT_TRUE(jet && lip && ring);
  const Vector3 from = ring->transform().position(), to = lip->transform().position();
  jet->transform().SetPosition({from.x, jet->transform().position().y, from.z});
  // Yaw in degrees from +z towards +x: a lip 10 units along +x at equal z gives atan2(10, 0),
  // which is 90.
  jet->transform().SetRotation(
      Quaternion::Euler({0, std::atan2(to.x - from.x, to.z - from.z) * 57.29578f, 0}));
  jet->GetComponent<CarController>()->SetInputOverride(1, 0, 0);
  auto* stunt = lip->GetComponent<game::jet_ski_stunt_1>();
  const auto flipping = [&] {
    const float pitch = jet->transform().localEulerAngles().x;
    // The upper limit turns away readings such as 340, which is -20 degrees wrapped round, so only
    // a tilt in the positive direction counts.
    return stunt->b_coll_on && pitch > 15 && pitch < 180;
  };
  // Stepping singly stops at the first frame that qualifies; 600 steps, 20 s, bound the wait, and
  // the check after the loop tells success from running out.
  for (int k = 0; k < 600 && !flipping(); ++k) world().Step(1, 1.0f / 30.0f);
  ASSERT_TRUE(flipping());
  ExpectLooksLikeReference(Render(1), "level13-stunt");
}

}  // namespace engine::test

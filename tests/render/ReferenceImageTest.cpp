#include "GlRenderFixture.h"
#include "engine/core/GameObject.h"
#include "engine/platform/SourceTree.h"
#include "engine/render/Light.h"
#include "engine/ui/Image.h"
#include "game/gameplay/GameController.h"
#include "game/state/GameManager.h"

namespace engine::test {
namespace {

using ReferenceImage = GlRenderTest;

TEST_F(ReferenceImage, LitPrimitivesWithWaterFogAndSky) {
  Load("riverbank.scene.json");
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
}  // namespace engine::test

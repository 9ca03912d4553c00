#include "GlRenderFixture.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/SourceTree.h"
#include "game/frontend/MainMenu.h"
#include "game/frontend/levelselection.h"
#include "game/state/PlayerPrefsX.h"

namespace engine::test {
namespace {

/// The real front-end scenes of content/, as the player meets them.
class FrontEndScreens : public GlRenderTest {
 protected:
  void Open(const std::string& scene) {
    const auto error =
        world().LoadSceneFile(engine::SourceDir() / "content/scenes" / (scene + ".scene.json"));
    ASSERT_FALSE(error.has_value()) << *error;
  }
  /// A later opening of the menu: the policy and the consent have been answered.
  void Answered() {
    PlayerPrefs::SetInt("FIRSTTIMEOPENING", 0);
    PlayerPrefs::SetInt("ConsentSet", 1);
  }
  static void OpenLevels(int open) {
    for (int n = 1; n <= 15; ++n)
      game::PlayerPrefsX::SetBool("LEVEL_" + std::to_string(n) + "_LOCKED", n > open);
  }
};

TEST_F(FrontEndScreens, LoadingScreenMidProgress) {
  Open("Loading");
  ExpectLooksLikeReference(Render(1), "frontend-loading");
}

TEST_F(FrontEndScreens, FirstOpeningWithThePolicy) {
  Open("MainMenu");
  ExpectLooksLikeReference(Render(3), "frontend-policy");
}

TEST_F(FrontEndScreens, MenuAfterItsEntrance) {
  Answered();
  Open("MainMenu");
  ExpectLooksLikeReference(Render(110), "frontend-menu");
}

TEST_F(FrontEndScreens, SettingsPanel) {
  Answered();
  Open("MainMenu");
  Render(110);
  ASSERT_NE(game::MainMenu::instance, nullptr);
  game::MainMenu::instance->SettingPannel();
  ExpectLooksLikeReference(Render(2), "frontend-settings");
}

TEST_F(FrontEndScreens, QuitPanel) {
  Answered();
  Open("MainMenu");
  Render(110);
  game::MainMenu::instance->Exit();
  ExpectLooksLikeReference(Render(100), "frontend-quit");
}

TEST_F(FrontEndScreens, SelectionOnAFreshInstallation) {
  OpenLevels(1);
  Open("LevelSelection");
  ExpectLooksLikeReference(Render(2), "frontend-selection-fresh");
}

TEST_F(FrontEndScreens, SelectionWithFiveLevelsOpenOnTheLastPages) {
  OpenLevels(5);
  Open("LevelSelection");
  Render(2);
  for (int k = 0; k < 10; ++k) game::levelselection::instance->next1();
  game::levelselection::instance->stop1();
  ExpectLooksLikeReference(Render(2), "frontend-selection-five");
}

TEST_F(FrontEndScreens, SelectionLoadingPanel) {
  OpenLevels(5);
  Open("LevelSelection");
  Render(2);
  game::levelselection::instance->select(1);
  game::levelselection::instance->Play();
  ExpectLooksLikeReference(Render(2), "frontend-selection-loading");
}

}  // namespace
}  // namespace engine::test

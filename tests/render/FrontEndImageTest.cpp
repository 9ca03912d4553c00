#include <functional>
#include <optional>
#include <string>

#include "GlRenderFixture.h"
#include "engine/input/KeyCode.h"
#include "engine/math/Rect.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/SourceTree.h"
#include "engine/ui/FocusNavigator.h"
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

 public:
  // Each screen as the player comes to it; `settle` runs just before the picture's last frames, where a
  // resized window reaches the game.
  Picture LoadingMidProgress(const std::function<void()>& settle) {
    Open("Loading");
    settle();
    return Render(1);
  }
  Picture FirstOpeningWithThePolicy(const std::function<void()>& settle) {
    Open("MainMenu");
    Render(2);
    settle();
    return Render(1);
  }
  Picture MenuAfterItsEntrance(const std::function<void()>& settle) {
    Answered();
    Open("MainMenu");
    Render(100);
    settle();
    return Render(10);
  }
  Picture SettingsPanel(const std::function<void()>& settle) {
    Answered();
    Open("MainMenu");
    Render(110);
    game::MainMenu::instance->SettingPannel();
    settle();
    return Render(30);  // slid down from the top edge
  }
  Picture QuitPanel(const std::function<void()>& settle) {
    Answered();
    Open("MainMenu");
    Render(110);
    game::MainMenu::instance->Exit();
    Render(90);
    settle();
    return Render(10);
  }
  Picture SelectionOnAFreshInstallation(const std::function<void()>& settle) {
    OpenLevels(1);
    Open("LevelSelection");
    Render(1);
    settle();
    return Render(1);
  }
  Picture SelectionWithFiveLevelsOpenOnTheLastPages(const std::function<void()>& settle) {
    OpenLevels(5);
    Open("LevelSelection");
    Render(2);
    for (int k = 0; k < 10; ++k) game::levelselection::instance->next1();
    game::levelselection::instance->stop1();
    settle();
    return Render(2);
  }
  Picture SelectionWithALevelChosen(const std::function<void()>& settle) {
    OpenLevels(5);
    Open("LevelSelection");
    Render(2);
    game::levelselection::instance->next1();
    game::levelselection::instance->stop1();
    game::levelselection::instance->select(2);
    settle();
    return Render(8);
  }
  Picture SelectionLoadingPanel(const std::function<void()>& settle) {
    OpenLevels(5);
    Open("LevelSelection");
    Render(2);
    game::levelselection::instance->select(1);
    game::levelselection::instance->Play();
    settle();
    return Render(2);
  }

  using Screenshot = Picture (FrontEndScreens::*)(const std::function<void()>&);
  struct ScreenCase {
    const char* reference;
    Screenshot show;
  };
  static constexpr ScreenCase kScreens[] = {
      {"frontend-loading", &FrontEndScreens::LoadingMidProgress},
      {"frontend-policy", &FrontEndScreens::FirstOpeningWithThePolicy},
      {"frontend-menu", &FrontEndScreens::MenuAfterItsEntrance},
      {"frontend-settings", &FrontEndScreens::SettingsPanel},
      {"frontend-quit", &FrontEndScreens::QuitPanel},
      {"frontend-selection-fresh", &FrontEndScreens::SelectionOnAFreshInstallation},
      {"frontend-selection-five", &FrontEndScreens::SelectionWithFiveLevelsOpenOnTheLastPages},
      {"frontend-selection-chosen", &FrontEndScreens::SelectionWithALevelChosen},
      {"frontend-selection-loading", &FrontEndScreens::SelectionLoadingPanel},
  };
  void Expect(Screenshot show, const std::string& reference) {
    ExpectLooksLikeReference((this->*show)([] {}), reference);
  }
};

TEST_F(FrontEndScreens, LoadingScreenMidProgress) {
  Expect(&FrontEndScreens::LoadingMidProgress, "frontend-loading");
}

TEST_F(FrontEndScreens, FirstOpeningWithThePolicy) {
  Expect(&FrontEndScreens::FirstOpeningWithThePolicy, "frontend-policy");
}

TEST_F(FrontEndScreens, MenuAfterItsEntrance) {
  Expect(&FrontEndScreens::MenuAfterItsEntrance, "frontend-menu");
}

TEST_F(FrontEndScreens, SettingsPanel) {
  Expect(&FrontEndScreens::SettingsPanel, "frontend-settings");
}

TEST_F(FrontEndScreens, QuitPanel) {
  Expect(&FrontEndScreens::QuitPanel, "frontend-quit");
}

TEST_F(FrontEndScreens, SelectionOnAFreshInstallation) {
  Expect(&FrontEndScreens::SelectionOnAFreshInstallation, "frontend-selection-fresh");
}

TEST_F(FrontEndScreens, SelectionWithFiveLevelsOpenOnTheLastPages) {
  Expect(&FrontEndScreens::SelectionWithFiveLevelsOpenOnTheLastPages, "frontend-selection-five");
}

TEST_F(FrontEndScreens, SelectionWithALevelChosen) {
  Expect(&FrontEndScreens::SelectionWithALevelChosen, "frontend-selection-chosen");
}

TEST_F(FrontEndScreens, SelectionLoadingPanel) {
  Expect(&FrontEndScreens::SelectionLoadingPanel, "frontend-selection-loading");
}

// The player drags the window to 4:3 (1280 x 960 in the 320 x 180 pictures' quarter scale) while a screen is
// up: it is laid out again for the new shape, clear of the banner and inside the window.
TEST_F(FrontEndScreens, EveryScreenInAWindowResizedTo4By3) {
  for (const ScreenCase& s : kScreens) {
    SCOPED_TRACE(s.reference);
    ReopenWindow(320, 240);
    const Picture p = (this->*s.show)([this] { ReportWindowSize(); });
    ASSERT_EQ(p.width, 320);
    ASSERT_EQ(p.height, 240);
    ExpectLooksLikeReference(p, std::string(s.reference) + "-4x3");
  }
}

// The focus mark: once an arrow is pressed a gold frame is drawn just outside the focused button (Play), and
// moving the mouse takes it away again.
TEST_F(FrontEndScreens, TheFocusMarkFramesPlayOnceAnArrowIsPressedAndGoesWithTheMouse) {
  Answered();
  Open("MainMenu");
  Render(110);
  auto* focus = world().engine().GetSubsystem<FocusNavigator>();
  ASSERT_TRUE(focus && focus->focused());
  EXPECT_EQ(focus->focused()->name(), "BtnPlay");
  EXPECT_FALSE(focus->markRect()) << "no mark before the keys are used";
  world().Key(KeyCode::DownArrow);  // the first arrow only shows where the focus is
  EXPECT_EQ(focus->focused()->name(), "BtnPlay");
  const std::optional<Rect> mark = focus->markRect();
  ASSERT_TRUE(mark);
  // On the gold line left of the button (5 pixels out, 4 wide), half-way up; and well inside the button,
  // where no frame is.
  const int x = static_cast<int>(mark->xMin() - 3), y = static_cast<int>(mark->center().y);
  const int inX = static_cast<int>(mark->center().x);
  const auto gold = [](const uint8_t* p) { return p[0] > 200 && p[1] > 150 && p[2] < 90; };
  const Picture shown = Render(1);
  EXPECT_TRUE(gold(shown.At(x, y)));
  EXPECT_FALSE(gold(shown.At(inX, y)));
  world().MoveTo(10, 10);
  EXPECT_FALSE(focus->markRect());
  const Picture hidden = Render(1);
  EXPECT_FALSE(gold(hidden.At(x, y))) << "the mouse moved: the frame is gone";
}

}  // namespace
}  // namespace engine::test

#include "GlRenderFixture.h"
#include "engine/input/KeyCode.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/SourceTree.h"

namespace engine::test {
namespace {

/// F5 on the real desktop window: the window itself goes full screen and comes back as 1280 x 720.
class FullScreenWindow : public GlRenderTest {
 protected:
  bool WindowFullScreen() { return window().fullScreenNow(); }
  void Open(const std::string& scene) {
    const auto error =
        world().LoadSceneFile(engine::SourceDir() / "content/scenes" / (scene + ".scene.json"));
    ASSERT_FALSE(error.has_value()) << *error;
    world().Step(2);
  }
};

TEST_F(FullScreenWindow, F5TakesTheWindowToFullScreenAndBackToA1280By720Window) {
  PlayerPrefs::SetInt("FIRSTTIMEOPENING", 0);
  PlayerPrefs::SetInt("ConsentSet", 1);
  for (const char* scene : {"Loading", "MainMenu", "LevelSelection"}) {
    SCOPED_TRACE(scene);
    Open(scene);
    ASSERT_FALSE(WindowFullScreen());
    world().Key(KeyCode::F5);
    EXPECT_TRUE(WindowFullScreen()) << "the window itself went full screen";
    EXPECT_TRUE(Screen::fullScreen());
    world().Key(KeyCode::F5);
    EXPECT_FALSE(WindowFullScreen());
    EXPECT_FALSE(Screen::fullScreen());
    int w = 0, h = 0;
    window().GetWindowSize(w, h);
    EXPECT_EQ(w, 1280);
    EXPECT_EQ(h, 720);
    EXPECT_EQ(Screen::width(), window().width()) << "the game lays out for the window it has";
    EXPECT_EQ(Screen::height(), window().height());
    // The next scene starts from a small window again.
    Screen::SetResolution(kWidth, kHeight, false);
  }
}

}  // namespace
}  // namespace engine::test

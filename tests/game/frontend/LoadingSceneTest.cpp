/*
 * Tests the first scene of the game, which shows a progress bar and a caption while the main menu
 * loads and stores the initial level locks on a fresh installation. The tests read the scene's
 * objects directly, without pressing anything.
 */
#include "FrontEndFixture.h"

#include "engine/ui/Image.h"
#include "game/common/WebAddress.h"

namespace game::test {
namespace {

TEST_F(FrontEnd, TheLoadingBarFillsFromTheMenuLoadNeverBackwardsUntilTheMenuReplacesIt) {
  Open("Loading");
  EXPECT_TRUE(ById("bgImage")->activeSelf());
  // Starting at -1 lets a first fill of 0 pass, and the later check for at least 0 proves that the
  // loop read the bar.
  float last = -1;
  int frames = 0;
  while (SceneName() == "Loading" && frames < 600) {
    const float fill = ById("progressBar")->GetComponent<engine::Image>()->fillAmount();
    EXPECT_GE(fill, last) << "frame " << frames;
    last = fill;
    world.Step(1, kDt);
    ++frames;
  }
  EXPECT_EQ(SceneName(), "MainMenu");
  EXPECT_GE(last, 0);
  EXPECT_LT(last, 1) << "the bar shows the last progress read before the switch";
}

TEST_F(FrontEnd, TheLoadingCaptionFollowsTheNetwork) {
  for (const bool offline : {true, false}) {
    SCOPED_TRACE(offline ? "offline" : "as the machine is");
    engine::Application::SetOffline(offline);
    Open("Loading");
    // The expected caption follows the measured network state, so the second round holds on
    // machines with or without a connection.
    const bool online = ReachesInternet();
    if (offline) {
      EXPECT_FALSE(online);
    }
    EXPECT_EQ(ById("loadingAd")->activeSelf(), online);
    EXPECT_EQ(ById("loadingText")->activeSelf(), !online);
  }
}

TEST_F(FrontEnd, AFreshInstallationOpensWithLevelOneOpenAndTheRestLocked) {
  Open("Loading");
  EXPECT_EQ(engine::PlayerPrefs::GetInt("LEVEL_1_LOCKED", -1), 0);
  for (int n = 2; n <= 15; ++n)
    EXPECT_EQ(engine::PlayerPrefs::GetInt("LEVEL_" + std::to_string(n) + "_LOCKED", -1), 1) << n;
}

}  // namespace
}  // namespace game::test

#include "FrontEndFixture.h"

#include "engine/ui/Image.h"
#include "game/frontend/RateUsScript.h"

namespace game::test {
namespace {

// The main menu, which carries the rate prompt, opened again and again in one run of the game.
class RatePrompt : public FrontEnd {
 public:
  void SetUp() override {
    FrontEnd::SetUp();
    engine::Application::SimulateReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    engine::PlayerPrefs::SetInt("FIRSTTIMEOPENING", 0);
    engine::PlayerPrefs::SetInt("ConsentSet", 1);
  }
  void TearDown() override {
    engine::Application::SimulateReachability(std::nullopt);
    engine::Time::timeScale = 1;
    FrontEnd::TearDown();
  }
  /// Opens the menu (or another scene that carries the prompt) and lets the backdrop's fade run; whether the
  /// pop-up came up.
  bool OpenMenuAndSeeThePrompt(std::string_view scene = "MainMenu") {
    Open(scene);
    world.StepSeconds(0.6, kDt);
    return ById("rateUsPopUp")->activeSelf();
  }
};

TEST_F(RatePrompt, ItFirstShowsAtTheThirdStartFreezesTheGameAndLaterWaitsFiveMore) {
  EXPECT_FALSE(OpenMenuAndSeeThePrompt());
  EXPECT_FALSE(OpenMenuAndSeeThePrompt());
  ASSERT_TRUE(OpenMenuAndSeeThePrompt());
  EXPECT_EQ(engine::Time::timeScale, 0);
  EXPECT_NEAR(ById("rateBackdrop")->GetComponent<engine::Image>()->color.a, 0.5f, 1e-4);
  EXPECT_TRUE(ById("rateBackdrop")->GetComponent<engine::Image>()->raycastTarget) << "it catches the touches";
  Press("RateLaterBtn");
  EXPECT_EQ(engine::Time::timeScale, 1);
  EXPECT_FALSE(ById("rateUsPopUp")->activeSelf());
  EXPECT_EQ(RateUsScript::iterationCounter, 4);
  world.StepSeconds(0.6, kDt);
  EXPECT_NEAR(ById("rateBackdrop")->GetComponent<engine::Image>()->color.a, 0, 1e-4);
  for (int k = 0; k < 4; ++k) EXPECT_FALSE(OpenMenuAndSeeThePrompt()) << k;
  EXPECT_TRUE(OpenMenuAndSeeThePrompt()) << "the fifth start after postponing";
}

// The menu and every form of the level selection carry the prompt and count down together: from launch, the
// menu and the selection, then the selection again after the first level, where it asks.
TEST_F(RatePrompt, TheMenuAndEveryLevelSelectionShareOneCountdown) {
  for (const char* selection : {"LevelSelection", "LevelSelectionCards", "LevelCarousel", "LevelMap"}) {
    SCOPED_TRACE(selection);
    RateUsScript::Discard();  // a fresh launch
    EXPECT_FALSE(OpenMenuAndSeeThePrompt("MainMenu"));
    EXPECT_FALSE(OpenMenuAndSeeThePrompt(selection));
    ASSERT_TRUE(OpenMenuAndSeeThePrompt(selection));
    EXPECT_EQ(engine::Time::timeScale, 0) << "the selection waits for the answer";
    Press("RateLaterBtn");
    EXPECT_EQ(engine::Time::timeScale, 1);
    EXPECT_FALSE(ById("rateUsPopUp")->activeSelf());
    EXPECT_EQ(RateUsScript::iterationCounter, 4);
  }
}

TEST_F(RatePrompt, RatingOpensTheStorePageAndEndsThePromptsForGood) {
  for (int k = 0; k < 2; ++k) OpenMenuAndSeeThePrompt();
  ASSERT_TRUE(OpenMenuAndSeeThePrompt());
  const int launches = engine::Application::launchCount();
  Press("RateNowBtn");
  EXPECT_EQ(engine::Time::timeScale, 1);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("IsWeRated", 0), 1);
  EXPECT_TRUE(
      world.Logged("OpenURL (headless, not opened): https://store.example/app?id=com.example.riverbound"));
  EXPECT_EQ(engine::Application::launchCount(), launches);
  for (int k = 0; k < 3; ++k) EXPECT_FALSE(OpenMenuAndSeeThePrompt()) << "the counter stays at 0, rated";
}

TEST_F(RatePrompt, WithoutANetworkTheCountdownRunsButNothingShows) {
  engine::Application::SetOffline(true);
  for (int k = 0; k < 3; ++k) EXPECT_FALSE(OpenMenuAndSeeThePrompt()) << k;
  EXPECT_EQ(RateUsScript::iterationCounter, 0);
  engine::Application::SetOffline(false);
  EXPECT_TRUE(OpenMenuAndSeeThePrompt()) << "while the counter stays at 0, every start asks again";
}

}  // namespace
}  // namespace game::test

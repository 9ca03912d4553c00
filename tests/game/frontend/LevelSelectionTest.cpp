/*
 * Tests the paged level selection, which shows levels 1 to 15 and remembers the level tapped until
 * Play loads it. The locks come from the store and are set by OpenLevels before each Open. Paging
 * is checked through the page index i, the level number and the set of active level buttons,
 * because the last pages show a row of three instead of one button. The test of Play follows the
 * two delays and the loading bar in game time until the gameplay scene replaces this one.
 */
#include "FrontEndFixture.h"

#include <set>

#include "engine/ui/ClippedSprite.h"
#include "engine/ui/SpriteButton.h"
#include "game/frontend/levelselection.h"
#include "game/state/PlayerPrefsX.h"

namespace game::test {
namespace {

// Opens levels 1 to `open`, locks the rest, as the level-complete dialogs leave them.
void OpenLevels(int open) {
  // All fifteen keys are written, so a second call in the same test, from 13 open levels down to
  // 2, locks the others again.
  for (int n = 1; n <= 15; ++n) PlayerPrefsX::SetBool("LEVEL_" + std::to_string(n) + "_LOCKED", n > open);
}

class Selection : public FrontEnd {
 public:
  levelselection& sel() { return *levelselection::instance; }
  GameObject* Level(int n) { return ById("level" + std::to_string(n)); }
  /// The level buttons that are switched on, by level number.
  std::set<int> ActiveLevels() {
    std::set<int> out;
    for (int n = 1; n <= 15; ++n)
      if (Level(n)->activeSelf()) out.insert(n);
    return out;
  }
  // A level object without a SpriteButton counts as one that does not react, so the helper can be
  // asked about all fifteen levels.
  bool Reacts(int n) {
    auto* b = Level(n)->GetComponent<engine::SpriteButton>();
    return b && b->enabled();
  }
};

TEST_F(Selection, AFreshInstallationOffersOnlyLevelOne) {
  OpenLevels(1);
  Open("LevelSelection");
  EXPECT_TRUE(Reacts(1));
  for (int n = 2; n <= 15; ++n) {
    EXPECT_FALSE(Reacts(n)) << n;
    EXPECT_TRUE(ById("lock" + std::to_string(n))->activeSelf()) << n;
  }
  EXPECT_FALSE(ById("backArrow")->activeSelf());
  EXPECT_FALSE(ById("playBtn")->activeSelf());
  world.StepSeconds(0.5, kDt);
  // 0.4 is the resting scale. Half a second of game time is enough for the pulse to have moved
  // away from it, and a locked level must still have exactly that value.
  EXPECT_NE(Level(1)->transform().localScale().x, 0.4f) << "the open level pulses";
  EXPECT_EQ(Level(2)->transform().localScale().x, 0.4f) << "a locked one stands still";
}

TEST_F(Selection, LocksFollowTheStoreUpToLevelFifteenAndALockedLevelRefusesATap) {
  OpenLevels(13);
  Open("LevelSelection");
  for (int n = 1; n <= 15; ++n) {
    EXPECT_EQ(Reacts(n), n <= 13) << n;
    // Level 1 is left out because the tests look for lock objects only from level 2 on.
    if (n >= 2) {
      EXPECT_EQ(ById("lock" + std::to_string(n))->activeSelf(), n > 13) << n;
    }
  }
  OpenLevels(2);
  Open("LevelSelection");
  // Two steps forward bring up the page of level 3, the first locked one. After the refused tap
  // levelselect still holds 1, and one step back reaches level 2, which is open.
  Press("LevelNextBtn");
  Press("LevelNextBtn");
  ASSERT_TRUE(Shown("LevelBtn3"));
  Press("LevelBtn3");
  EXPECT_FALSE(ById("playBtn")->activeSelf()) << "a tap on a locked level does nothing";
  EXPECT_EQ(sel().levelselect, 1);
  Press("LevelBackBtn");
  Press("LevelBtn2");
  EXPECT_TRUE(ById("playBtn")->activeSelf());
  EXPECT_EQ(sel().levelselect, 2);
}

TEST_F(Selection, PagingThroughEveryPageAndBackLeavesTheButtonsAsTheTablesSay) {
  OpenLevels(5);
  Open("LevelSelection");
  struct Step {
    const char* arrow;  // LevelNextBtn or LevelBackBtn
    int i, level;
    std::set<int> active;
    bool next, back;
  };
  const std::set<int> parked = {11, 12};  // levels 11 and 12 wait out of sight until the row places them
  auto with = [&](int n) {
    std::set<int> s = parked;
    s.insert(n);
    return s;
  };
  // Each row is one press and the state expected after it, so the rows depend on their order.
  // Pages 0 to 9 show level i + 1 beside the parked pair, and pages 10 to 12 show three levels in
  // a row, such as 12, 13 and 14 on page 11. Going back to page 9 leaves 10, 11 and 12 active, the
  // same set as with(10) on the way forward.
  const Step steps[] = {
      {"LevelNextBtn", 1, 2, with(2), true, true},        {"LevelNextBtn", 2, 3, with(3), true, true},
      {"LevelNextBtn", 3, 4, with(4), true, true},        {"LevelNextBtn", 4, 5, with(5), true, true},
      {"LevelNextBtn", 5, 6, with(6), true, true},        {"LevelNextBtn", 6, 7, with(7), true, true},
      {"LevelNextBtn", 7, 8, with(8), true, true},        {"LevelNextBtn", 8, 9, with(9), true, true},
      {"LevelNextBtn", 9, 10, with(10), true, true},      {"LevelNextBtn", 10, 11, {11, 12, 13}, true, true},
      {"LevelNextBtn", 11, 12, {12, 13, 14}, true, true}, {"LevelNextBtn", 12, 13, {13, 14, 15}, true, true},
      {"LevelBackBtn", 11, 12, {12, 13, 14}, true, true}, {"LevelBackBtn", 10, 11, {11, 12, 13}, true, true},
      {"LevelBackBtn", 9, 10, {10, 11, 12}, true, true},  {"LevelBackBtn", 8, 9, with(9), true, true},
      {"LevelBackBtn", 7, 8, with(8), true, true},        {"LevelBackBtn", 6, 7, with(7), true, true},
      {"LevelBackBtn", 5, 6, with(6), true, true},        {"LevelBackBtn", 4, 5, with(5), true, true},
      {"LevelBackBtn", 3, 4, with(4), true, true},        {"LevelBackBtn", 2, 3, with(3), true, true},
      {"LevelBackBtn", 1, 2, with(2), true, true},        {"LevelBackBtn", 0, 1, with(1), true, false},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(std::string(s.arrow) + " to page " + std::to_string(s.i));
    Press(s.arrow);
    EXPECT_EQ(sel().i, s.i);
    EXPECT_EQ(sel().level, s.level);
    EXPECT_EQ(ActiveLevels(), s.active);
    EXPECT_EQ(ById("nextArrow")->activeSelf(), s.next);
    EXPECT_EQ(ById("backArrow")->activeSelf(), s.back);
    // The row is centred on x = 0 with 2.15 between neighbours: on page 10, levels 11, 12 and 13
    // stand at -2.15, 0 and 2.15.
    if (s.i == 10 || s.i == 11 || s.i == 12) {
      const int first = s.i + 1;
      for (int k = 0; k < 3; ++k)
        EXPECT_NEAR(Level(first + k)->transform().localPosition().x, -2.15f + 2.15f * k, 1e-5) << first + k;
    }
  }
  // Twelve presses forward bring a to 12, and it is still 12 after twelve presses back, when i is
  // 0 again. So a cannot be used as the page index.
  EXPECT_EQ(sel().a, 12) << "back paging does not count the forward steps down";
}

TEST_F(Selection, NextHidesItselfOnTheTenthPageUntilThePageTurnEnds) {
  OpenLevels(1);
  Open("LevelSelection");
  // next1 is called without stop1 after it, which keeps the state in the middle of a page turn
  // readable. Eight calls reach page 8 and the ninth reaches page 9, where the arrow hides until
  // stop1 brings it back.
  for (int k = 0; k < 8; ++k) sel().next1();
  sel().next1();
  EXPECT_EQ(sel().i, 9);
  EXPECT_FALSE(ById("nextArrow")->activeSelf());
  sel().stop1();
  EXPECT_TRUE(ById("nextArrow")->activeSelf());
  sel().back1();
  EXPECT_EQ(sel().i, 8);
  EXPECT_TRUE(ById("nextArrow")->activeSelf());
}

TEST_F(Selection, PlayShowsTheLoadingPanelWaitsFourSecondsAndLoadsTheChosenLevel) {
  OpenLevels(5);
  // Fixes which of the two captions is expected, whatever network the machine running the test
  // has.
  engine::Application::SetOffline(true);
  Open("LevelSelection");
  Press("LevelNextBtn");
  Press("LevelNextBtn");
  Press("LevelBtn3");
  ASSERT_TRUE(Shown("LevelPlayBtn"));
  Press("LevelPlayBtn");
  EXPECT_TRUE(ById("loading")->activeSelf());
  EXPECT_FALSE(ById("bg")->activeSelf());
  EXPECT_FALSE(ById("playBtn")->activeSelf());
  EXPECT_TRUE(ById("loadingText")->activeSelf()) << "offline: the plain caption";
  EXPECT_FALSE(ById("loadingAdText")->activeSelf());
  EXPECT_FALSE(Reacts(1)) << "the level buttons are switched off";
  EXPECT_EQ(CountEvents("LevelsSelected", "Selected Level = 3"), 1);
  // The two checks close in on a delay of two seconds: no interstitial event after 1.9 seconds,
  // exactly one after 2.1. Another 1.7 seconds make 3.8, just short of the four seconds after
  // which the load may begin.
  world.StepSeconds(1.9, kDt);
  EXPECT_EQ(CountEvents("Interstitial", "Loading"), 0);
  world.StepSeconds(0.2, kDt);
  EXPECT_EQ(CountEvents("Interstitial", "Loading"), 1);
  world.StepSeconds(1.7, kDt);
  EXPECT_FALSE(sel().isok) << "the load waits for both delays";
  // The chosen level 3 is not yet the current one: until the load starts, the shared state still
  // holds the old level.
  EXPECT_EQ(state().i_CurrentLevel, 1);
  auto* bar = ById("filling")->GetComponent<engine::ClippedSprite>();
  float last = 0;
  bool loading = false;
  // The scene name is checked before each read of the bar, because the bar belongs to this scene
  // and goes with it. isok has to be seen at least once on the way, and the clip width may stay
  // equal but not shrink.
  for (int f = 0; f < 600 && SceneName() == "LevelSelection"; ++f) {
    loading = loading || sel().isok;
    EXPECT_GE(bar->clipRect.width, last);
    last = bar->clipRect.width;
    world.Step(1, kDt);
  }
  EXPECT_TRUE(loading);
  EXPECT_EQ(state().i_CurrentLevel, 3);
  EXPECT_EQ(SceneName(), "Gameplay");
}

TEST_F(Selection, TheMenuButtonGoesBackThroughTheLoadingScene) {
  OpenLevels(1);
  Open("LevelSelection");
  Press("SelectionMenuBtn");
  EXPECT_EQ(SceneName(), "Loading");
  EXPECT_TRUE(StepUntilScene("MainMenu"));
}

}  // namespace
}  // namespace game::test

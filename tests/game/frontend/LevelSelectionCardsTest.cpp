/*
 * Tests the card form of level selection, a window of three cards sliding over twelve, and the
 * stored setting that picks one of four level selection forms. The window is described by i,
 * counted from 0, and level, which is i + 1 and names the left card. Window() ties those numbers
 * to what is on screen by collecting the active cards and checking their places. The later tests
 * use the plain FrontEnd fixture and follow the stored choice from PlayerPrefs through LoadChosen,
 * the Play button and the settings button.
 */
#include <string>
#include <vector>

#include "FrontEndFixture.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/frontend/LevelSelectForm.h"
#include "game/frontend/levelselection1.h"
#include "game/state/PlayerPrefsX.h"

namespace game::test {
namespace {

// Replaces the whole lock table on each call. The range runs to 15 although this form has twelve
// cards.
void OpenLevels(int open) {
  for (int n = 1; n <= 15; ++n) PlayerPrefsX::SetBool("LEVEL_" + std::to_string(n) + "_LOCKED", n > open);
}

class Cards : public FrontEnd {
 public:
  levelselection1& sel() { return *ById("cards")->GetComponent<levelselection1>(); }
  GameObject* Card(int n) { return ById("card" + std::to_string(n)); }
  /// The cards on screen, left to right, checked against the three places of the window.
  std::vector<int> Window() {
    std::vector<int> shown;
    for (int n = 1; n <= 12; ++n)
      if (Card(n)->activeSelf()) shown.push_back(n);
    // Places are -550, 0 and 550 for the first, second and third card. A fourth active card would
    // not be measured here, but it is still returned, so the caller's comparison of the list
    // fails.
    for (size_t s = 0; s < shown.size() && s < 3; ++s) {
      const auto p = Card(shown[s])->GetComponent<engine::RectTransform>()->anchoredPosition;
      EXPECT_FLOAT_EQ(p.x, -550.0f + 550.0f * static_cast<float>(s)) << "card " << shown[s];
      EXPECT_FLOAT_EQ(p.y, -49.8f) << "card " << shown[s];
    }
    return shown;
  }
  bool Arrow(const char* id) { return ById(id)->activeSelf(); }
};

TEST_F(Cards, TheWindowOpensOnTheLevelLastPlayed) {
  struct Case {
    int last;
    int i, level, a;
    bool back, next;
    std::vector<int> cards;
  };
  // Last level 5 gives i 4, level 5 and cards 5 to 7. Levels 10 and 11 share window 9, because a
  // window starting at 11 would need a card 13. Levels 0 and 12 both open on the first window, and
  // a is 0 just in the rows that start there.
  const Case cases[] = {
      {0, 0, 1, 0, false, true, {1, 2, 3}},      {1, 0, 1, 0, false, true, {1, 2, 3}},
      {2, 1, 2, 1, true, true, {2, 3, 4}},       {5, 4, 5, 1, true, true, {5, 6, 7}},
      {9, 8, 9, 1, true, true, {9, 10, 11}},     {10, 9, 10, 1, true, false, {10, 11, 12}},
      {11, 9, 11, 1, true, false, {10, 11, 12}}, {12, 0, 1, 0, false, true, {1, 2, 3}},
  };
  OpenLevels(12);
  for (const Case& c : cases) {
    SCOPED_TRACE("last level " + std::to_string(c.last));
    state().i_CurrentLevel = c.last;
    Open("LevelSelectionCards");
    EXPECT_EQ(sel().i, c.i);
    EXPECT_EQ(sel().level, c.level);
    EXPECT_EQ(sel().a, c.a);
    EXPECT_EQ(Arrow("backArrow"), c.back);
    EXPECT_EQ(Arrow("nextArrow"), c.next);
    EXPECT_EQ(Window(), c.cards);
  }
}

TEST_F(Cards, ArrowsShiftTheWindowByOneCardAndStopAtBothEnds) {
  OpenLevels(1);
  state().i_CurrentLevel = 1;
  Open("LevelSelectionCards");
  // Called directly because the back arrow is hidden in the first window, so there is nothing to
  // press.
  sel().back1();  // refused before any forward step
  EXPECT_EQ(sel().i, 0);
  // Twelve cards in windows of three give ten windows, 0 to 9, so nine forward steps reach the
  // last one, with cards 10, 11 and 12.
  for (int w = 1; w <= 9; ++w) {
    Press("CardNextBtn");
    EXPECT_EQ(sel().i, w);
    EXPECT_EQ(sel().level, w + 1);
    EXPECT_EQ(Window(), (std::vector<int>{w + 1, w + 2, w + 3}));
    EXPECT_TRUE(Arrow("backArrow"));
  }
  EXPECT_FALSE(Arrow("nextArrow")) << "the last window hides next";
  // The way back has to show the same cards for each i as the way forward, down to window 0.
  for (int w = 8; w >= 0; --w) {
    Press("CardBackBtn");
    EXPECT_EQ(sel().i, w);
    EXPECT_EQ(Window(), (std::vector<int>{w + 1, w + 2, w + 3}));
    EXPECT_TRUE(Arrow("nextArrow"));
  }
  EXPECT_FALSE(Arrow("backArrow")) << "the first window hides back";
  EXPECT_EQ(sel().level, 1);
}

TEST_F(Cards, ComingBackFromLevelFiveOneBackStepShowsCardsFourToSix) {
  OpenLevels(5);
  state().i_CurrentLevel = 5;
  Open("LevelSelectionCards");
  EXPECT_FALSE(ById("cardLock5")->activeSelf());
  EXPECT_TRUE(ById("cardLock6")->activeSelf());
  Press("CardBackBtn");
  EXPECT_EQ(Window(), (std::vector<int>{4, 5, 6}));
}

TEST_F(Cards, ALockedCardRefusesATapAndAnOpenOneStartsItsLevelWithTheBarFilling) {
  OpenLevels(2);
  state().i_CurrentLevel = 1;
  Open("LevelSelectionCards");
  Press("Card3");
  EXPECT_FALSE(ById("loading")->activeSelf()) << "a locked card does nothing";
  // levelselect still being 0 shows that the refused tap left no choice behind for a later press
  // on Play.
  EXPECT_EQ(sel().levelselect, 0);
  Press("Card2");
  // The panel behind the loading screen is checked by its scale: at zero width it cannot be seen,
  // whatever its active flag says.
  EXPECT_EQ(ById("bg")->transform().localScale().x, 0.0f);
  EXPECT_EQ(ById("nextArrow")->transform().localScale().x, 0.0f);
  world.StepSeconds(0.15, kDt);
  // The bar is only measured once isok is set, so the short wait after the tap does not count
  // towards the sixteen frames.
  ASSERT_TRUE(sel().isok);
  auto* bar = ById("filling")->GetComponent<engine::Image>();
  int frames = 0;
  // The limit of 100 frames ends the loop if the bar never fills, and the check after it then
  // fails instead of the test hanging.
  while (bar->fillAmount() < 1 && frames < 100 && SceneName() == "LevelSelectionCards") {
    world.Step(1, kDt);
    ++frames;
  }
  EXPECT_LE(frames, 16) << "the bar fills in about sixteen frames";
  EXPECT_TRUE(StepUntilScene("Gameplay"));
  EXPECT_EQ(state().i_CurrentLevel, 2);
}

TEST_F(Cards, PlayBeforeAnyTapStartsTheLeftCardOnlyWhenItIsOpen) {
  OpenLevels(4);
  state().i_CurrentLevel = 6;  // window 5: cards 6, 7 and 8, all locked
  Open("LevelSelectionCards");
  Press("CardPlayBtn");
  EXPECT_FALSE(ById("loading")->activeSelf());
  Press("CardBackBtn");
  Press("CardBackBtn");  // window 3: card 4 on the left
  Press("CardPlayBtn");
  EXPECT_TRUE(ById("loading")->activeSelf());
  EXPECT_TRUE(StepUntilScene("Gameplay"));
  EXPECT_EQ(state().i_CurrentLevel, 4);
}

TEST_F(Cards, TheMenuButtonGoesToSceneZero) {
  Open("LevelSelectionCards");
  Press("CardMenuBtn");
  EXPECT_EQ(SceneName(), "Loading");
}

TEST_F(FrontEnd, TheStoredChoiceNamesTheSceneOfLevelSelection) {
  struct Case {
    int stored;
    const char* scene;
  };
  // A stored value of -1 stands for no value at all and makes the loop below delete the key. 4 and
  // 99 lie outside the known forms 0 to 3 and fall back to the paged selection, as a missing key
  // does.
  const Case cases[] = {{-1, "LevelSelection"}, {0, "LevelSelection"}, {1, "LevelSelectionCards"},
                        {2, "LevelCarousel"},   {3, "LevelMap"},       {4, "LevelSelection"},
                        {99, "LevelSelection"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    if (c.stored < 0)
      engine::PlayerPrefs::DeleteKey(LevelSelectForm::kKey);
    else
      engine::PlayerPrefs::SetInt(LevelSelectForm::kKey, c.stored);
    Open("LevelSelection");
    LevelSelectForm::LoadChosen();
    world.Step(1, kDt);
    EXPECT_EQ(SceneName(), c.scene);
  }
}

TEST_F(FrontEnd, ThePlayButtonOfTheMenuLeadsToTheChosenForm) {
  // These two keys mark the policy as seen and the consent as answered, so no panel lies over the
  // Play button.
  engine::PlayerPrefs::SetInt("FIRSTTIMEOPENING", 0);
  engine::PlayerPrefs::SetInt("ConsentSet", 1);
  engine::PlayerPrefs::SetInt(LevelSelectForm::kKey, LevelSelectForm::kCardWindow);
  Open("MainMenu");
  world.StepSeconds(3.2, kDt);
  Press("BtnPlay");
  EXPECT_EQ(SceneName(), "LevelSelectionCards");
}

TEST_F(FrontEnd, TheSettingsButtonCyclesThroughTheFormsAndKeepsTheChoice) {
  engine::PlayerPrefs::SetInt("FIRSTTIMEOPENING", 0);
  engine::PlayerPrefs::SetInt("ConsentSet", 1);
  Open("MainMenu");
  world.StepSeconds(3.2, kDt);
  Press("BtnSetting");
  world.StepSeconds(0.5, kDt);  // the panel slides down into place
  // Looks the text up on each call, because the menu is opened a second time below and its objects
  // are then new ones.
  auto label = [&] { return Obj("LevelSelectName")->GetComponent<engine::Text>()->text; };
  EXPECT_EQ(label(), "PAGES");
  const char* names[] = {"CARDS", "CAROUSEL", "MAP", "PAGES", "CARDS"};
  for (int k = 0; k < 5; ++k) {
    Press("LevelSelectBtn");
    EXPECT_EQ(label(), names[k]);
    // The choice wraps after four forms: the first press stores 1 (CARDS), the fourth stores 0
    // (PAGES) and the fifth stores 1 again, which is the value the reopened panel must show.
    EXPECT_EQ(engine::PlayerPrefs::GetInt(LevelSelectForm::kKey), (k + 1) % 4);
  }
  Open("MainMenu");
  world.StepSeconds(3.2, kDt);
  Press("BtnSetting");
  world.StepSeconds(0.5, kDt);  // the panel slides down into place
  EXPECT_EQ(label(), "CARDS") << "the panel shows the stored choice";
}

}  // namespace
}  // namespace game::test

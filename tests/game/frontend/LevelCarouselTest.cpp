/*
 * Plays the level carousel through its buttons and checks the card number, strip position, arrows,
 * locks and the scene that follows. A press starts a slide, and the tests let it settle before
 * they read the resting state. Lock flags and the current level live outside the scene, so tests
 * that depend on them set them before opening it.
 */
#include <string>

#include "FrontEndFixture.h"
#include "engine/ui/SpriteAnimator.h"
#include "game/frontend/SelectionScene.h"
#include "game/state/PlayerPrefsX.h"

namespace game::test {
namespace {

// Writes all fifteen flags, so nothing is left over from an earlier case: `OpenLevels(3)` unlocks
// levels 1 to 3 and locks 4 to 15.
void OpenLevels(int open) {
  for (int n = 1; n <= 15; ++n) PlayerPrefsX::SetBool("LEVEL_" + std::to_string(n) + "_LOCKED", n > open);
}

class Carousel : public FrontEnd {
 public:
  // Looked up at each call because tests reopen the scene; the carousel scene must be running, as
  // the result is dereferenced directly.
  SelectionScene& sel() { return *ById("carousel")->GetComponent<SelectionScene>(); }
  float StripX() { return Obj("Item")->transform().localPosition().x; }
  // Goes by id, since a hidden arrow or button must still be found for its flag to be read.
  bool Active(const char* id) { return ById(id)->activeSelf(); }
  // Long enough for a slide to end and for Play and the arrows to come back.
  void Settle() { world.StepSeconds(2.1, kDt); }
};

TEST_F(Carousel, EachStepSlidesTheStripOneCardAndTheArrowsFollowTheEnds) {
  OpenLevels(3);
  state().i_CurrentLevel = 1;
  Open("LevelCarousel");
  Settle();
  EXPECT_FLOAT_EQ(StripX(), 0);
  EXPECT_FALSE(Active("backArrow"));
  struct Step {
    const char* arrow;
    int card;
    bool back, next;
  };
  // Only three levels are open, yet the steps reach card 8: locks do not limit browsing.
  const Step steps[] = {
      {"CarouselNextBtn", 2, true, true},  {"CarouselNextBtn", 3, true, true},
      {"CarouselNextBtn", 4, true, true},  {"CarouselNextBtn", 5, true, true},
      {"CarouselNextBtn", 6, true, true},  {"CarouselNextBtn", 7, true, true},
      {"CarouselNextBtn", 8, true, false}, {"CarouselBackBtn", 7, true, true},
      {"CarouselBackBtn", 6, true, true},  {"CarouselBackBtn", 5, true, true},
      {"CarouselBackBtn", 4, true, true},  {"CarouselBackBtn", 3, true, true},
      {"CarouselBackBtn", 2, true, true},  {"CarouselBackBtn", 1, false, true},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(std::string(s.arrow) + " to card " + std::to_string(s.card));
    Press(s.arrow);
    EXPECT_FALSE(Active("playBtn")) << "Play waits for the slide";
    EXPECT_FALSE(Active("nextArrow"));
    EXPECT_TRUE(Obj("animation3")->GetComponent<engine::SpriteAnimator>()->isPlaying());
    Settle();
    EXPECT_EQ(sel().pNum, s.card);
    // Cards lie 8 units apart, so card 1 rests at 0, card 2 at -8 and card 8 at -56.
    EXPECT_FLOAT_EQ(StripX(), -8.0f * static_cast<float>(s.card - 1));
    EXPECT_EQ(Active("backArrow"), s.back);
    EXPECT_EQ(Active("nextArrow"), s.next);
    EXPECT_TRUE(Active("playBtn"));
    // The last card stops only its own animation.
    const char* still = s.card == 8 ? "animation8" : "animation3";
    EXPECT_FALSE(Obj(still)->GetComponent<engine::SpriteAnimator>()->isPlaying());
  }
}

TEST_F(Carousel, ASecondNextDuringASlideIsIgnored) {
  Open("LevelCarousel");
  Settle();
  Press("CarouselNextBtn");
  // The next arrow is hidden during a slide, so the step is called directly; if it counted, the
  // card would be 3 and the strip at -16.
  sel().nextB();
  Settle();
  EXPECT_EQ(sel().pNum, 2);
  EXPECT_FLOAT_EQ(StripX(), -8);
}

TEST_F(Carousel, PlayStartsAnOpenCardAndALockedOneStaysInView) {
  struct Case {
    int open, card;
    bool starts;
  };
  const Case cases[] = {{1, 1, true}, {1, 2, false}, {3, 3, true}, {3, 4, false}, {8, 8, true}};
  // The carousel opens again and again here: a player who has rated the game meets no rate prompt on the way.
  engine::PlayerPrefs::SetInt("IsWeRated", 1);
  for (const Case& c : cases) {
    SCOPED_TRACE("card " + std::to_string(c.card) + " with " + std::to_string(c.open) + " open");
    OpenLevels(c.open);
    // A case that starts the game leaves its own card as the current level, so each case goes back
    // to 1 before counting its presses.
    state().i_CurrentLevel = 1;
    Open("LevelCarousel");
    Settle();
    for (int k = 1; k < c.card; ++k) {
      Press("CarouselNextBtn");
      Settle();
    }
    if (c.card >= 2) {
      EXPECT_EQ(ById("carouselLock" + std::to_string(c.card))->activeSelf(), c.card > c.open);
    }
    Press("CarouselPlayBtn");
    EXPECT_EQ(Active("loading"), c.starts);
    if (c.starts) {
      EXPECT_TRUE(StepUntilScene("Gameplay"));
      EXPECT_EQ(state().i_CurrentLevel, c.card);
    } else {
      EXPECT_TRUE(Active("playBtn"));
      EXPECT_EQ(sel().pNum, c.card);
    }
  }
}

TEST_F(Carousel, APlayerPastLevelEightIsToldSo) {
  // 8 and 9 sit on either side of the limit: the notice is hidden for 8 and shown for 9.
  for (int last : {1, 8, 9, 12}) {
    state().i_CurrentLevel = last;
    Open("LevelCarousel");
    EXPECT_EQ(Active("beyond"), last > 8) << last;
  }
}

TEST_F(Carousel, TheMenuButtonGoesToSceneZero) {
  Open("LevelCarousel");
  Settle();
  Press("CarouselMenuBtn");
  EXPECT_EQ(SceneName(), "Loading");
}

}  // namespace
}  // namespace game::test

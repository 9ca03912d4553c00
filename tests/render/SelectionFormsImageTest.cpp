/*
 * Pictures the card, carousel and map scenes of level selection in two states of progress. Open
 * writes the locks and the current level first and loads the scene last, so the scene starts from
 * that state. The tests then differ only in scene, progress and the number of frames run before
 * the comparison.
 */
#include "GlRenderFixture.h"
#include "engine/platform/SourceTree.h"
#include "game/state/GameManager.h"
#include "game/state/PlayerPrefsX.h"

namespace engine::test {
namespace {

/// The other forms of level selection, on a fresh installation and with five levels open.
class SelectionForms : public GlRenderTest {
 protected:
  void Open(const std::string& scene, int open, int last) {
    // All 15 locks are written, so none keeps an earlier value: with `open` 5, levels 1 to 5 are
    // unlocked and 6 to 15 locked.
    for (int n = 1; n <= 15; ++n)
      game::PlayerPrefsX::SetBool("LEVEL_" + std::to_string(n) + "_LOCKED", n > open);
    game::GameManager::Instance().i_CurrentLevel = last;
    const auto error =
        world().LoadSceneFile(engine::SourceDir() / "content/scenes" / (scene + ".scene.json"));
    ASSERT_FALSE(error.has_value()) << *error;
  }
};

TEST_F(SelectionForms, CardsOnAFreshInstallation) {
  Open("LevelSelectionCards", 1, 1);
  ExpectLooksLikeReference(Render(3), "selection-cards-fresh");
}

TEST_F(SelectionForms, CardsBackFromLevelFive) {
  Open("LevelSelectionCards", 5, 5);
  ExpectLooksLikeReference(Render(3), "selection-cards-five");
}

TEST_F(SelectionForms, CarouselOnAFreshInstallation) {
  Open("LevelCarousel", 1, 1);
  // 150 frames picture the carousel 5 s after loading.
  ExpectLooksLikeReference(Render(150), "selection-carousel-fresh");
}

TEST_F(SelectionForms, CarouselWithFiveLevelsOpen) {
  Open("LevelCarousel", 5, 5);
  ExpectLooksLikeReference(Render(150), "selection-carousel-five");
}

TEST_F(SelectionForms, MapOnAFreshInstallation) {
  Open("LevelMap", 1, 1);
  ExpectLooksLikeReference(Render(3), "selection-map-fresh");
}

TEST_F(SelectionForms, MapWithTheBoatAtLevelFive) {
  Open("LevelMap", 5, 5);
  // 200 frames are about 6.7 s, against 0.1 s for the fresh map.
  ExpectLooksLikeReference(Render(200), "selection-map-five");
}

}  // namespace
}  // namespace engine::test

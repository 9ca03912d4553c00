/*
 * Tests the level map scene, where boatmove sails the boat to the current level and then opens the
 * level buttons. The map keeps three things per level: a button that can be enabled, a pulse
 * effect and a lock overlay, and the fixture reads each of them by level number. Two tests call
 * the stop operations directly after Reset, so that each outcome is due to one call alone. The
 * other two let the scene run and press its buttons. Locks and the current level are set before
 * the scene is opened.
 */
#include <string>

#include "FrontEndFixture.h"
#include "engine/ui/SpriteButton.h"
#include "game/frontend/ScaleBtnEffect.h"
#include "game/frontend/boatmove.h"
#include "game/state/PlayerPrefsX.h"

namespace game::test {
namespace {

// Writes all fifteen keys, so nothing from an earlier call remains: with open = 7, levels 1 to 7
// store false and 8 to 15 store true.
void OpenLevels(int open) {
  for (int n = 1; n <= 15; ++n) PlayerPrefsX::SetBool("LEVEL_" + std::to_string(n) + "_LOCKED", n > open);
}

class Map : public FrontEnd {
 public:
  boatmove& map() { return *ById("levelMap")->GetComponent<boatmove>(); }
  GameObject* Button(int n) { return ById("mapLevel" + std::to_string(n)); }
  bool Tappable(int n) { return Button(n)->GetComponent<engine::SpriteButton>()->enabled(); }
  bool Pulses(int n) { return Button(n)->GetComponent<ScaleBtnEffect>()->enabled(); }
  bool Overlay(int n) { return ById("mapLock" + std::to_string(n))->activeSelf(); }
  /// Every button held inert and every overlay back, as the scene holds them before the boat arrives.
  void Reset() {
    for (int n = 1; n <= 12; ++n) {
      Button(n)->GetComponent<engine::SpriteButton>()->SetEnabled(false);
      Button(n)->GetComponent<ScaleBtnEffect>()->SetEnabled(false);
      if (n >= 2) ById("mapLock" + std::to_string(n))->SetActive(true);
    }
  }
};

TEST_F(Map, EachStopActsOnlyAtTheCurrentLevel) {
  OpenLevels(12);
  state().i_CurrentLevel = 1;
  Open("LevelMap");
  // Operation names and the levels they serve.
  const std::pair<void (boatmove::*)(), int> stops[] = {
      {&boatmove::second, 2},  {&boatmove::third, 3},     {&boatmove::four, 4},     {&boatmove::five, 5},
      {&boatmove::six, 6},     {&boatmove::eight, 7},     {&boatmove::nine, 8},     {&boatmove::ten, 9},
      {&boatmove::elaven, 10}, {&boatmove::thirteen, 11}, {&boatmove::fiveteen, 12}};
  // The round with current 13 matches no stop in the table, so there every operation has to leave
  // the map as Reset left it.
  for (int current = 1; current <= 13; ++current) {
    state().i_CurrentLevel = current;
    for (const auto& [op, served] : stops) {
      SCOPED_TRACE("current " + std::to_string(current) + ", stop of level " + std::to_string(served));
      Reset();
      (map().*op)();
      const bool acts = served == current;
      for (int n = 1; n <= 12; ++n) {
        // With current 4, only the operation four acts: buttons 1 to 4 become tappable, 4 alone
        // pulses and overlays 2 to 4 go. Level 1 is never asked for an overlay.
        EXPECT_EQ(Tappable(n), acts && n <= served) << "level " << n;
        EXPECT_EQ(Pulses(n), acts && n == served) << "level " << n;
        if (n >= 2) {
          EXPECT_EQ(Overlay(n), !(acts && n <= served)) << "level " << n;
        }
      }
    }
  }
}

TEST_F(Map, ALockedLevelBelowTheCurrentKeepsItsOverlayButCanBeTapped) {
  OpenLevels(7);
  // Has to follow OpenLevels, which would store level 4 as open again.
  PlayerPrefsX::SetBool("LEVEL_4_LOCKED", true);
  state().i_CurrentLevel = 7;
  Open("LevelMap");
  Reset();
  // six serves level 6 and nine serves level 8, so with current 7 neither may enable button 7.
  map().six();
  map().nine();
  EXPECT_FALSE(Tappable(7));
  map().eight();
  EXPECT_TRUE(Overlay(4));
  EXPECT_FALSE(Overlay(3));
  EXPECT_TRUE(Tappable(4));
  EXPECT_TRUE(Tappable(1));
  EXPECT_TRUE(Pulses(7));
  EXPECT_FALSE(Pulses(6));
}

TEST_F(Map, TheBoatSailsToTheCurrentLevelAndItsButtonStartsIt) {
  OpenLevels(5);
  state().i_CurrentLevel = 5;
  Open("LevelMap");
  EXPECT_FALSE(Tappable(5)) << "inert until the boat arrives";
  world.StepSeconds(3, kDt);
  for (int n = 1; n <= 12; ++n) EXPECT_EQ(Tappable(n), n <= 5) << n;
  EXPECT_TRUE(Pulses(5));
  const auto boat = ById("boat")->transform().position();
  const auto stop = ById("stop5")->transform().position();
  EXPECT_NEAR(boat.x - stop.x, 0.85f, 1e-3) << "moored at level 5";
  Press("MapLevelBtn3");
  EXPECT_TRUE(ById("loading")->activeSelf());
  EXPECT_TRUE(StepUntilScene("Gameplay"));
  // The button decides the level: pressing 3 changes the current level from 5 to 3.
  EXPECT_EQ(state().i_CurrentLevel, 3);
}

TEST_F(Map, OnLevelOneTheBoatStaysAndLevelOneIsReady) {
  OpenLevels(1);
  state().i_CurrentLevel = 1;
  Open("LevelMap");
  EXPECT_TRUE(Tappable(1));
  EXPECT_FALSE(Tappable(2));
  Press("MapMenuBtn");
  EXPECT_EQ(SceneName(), "Loading");
}

}  // namespace
}  // namespace game::test

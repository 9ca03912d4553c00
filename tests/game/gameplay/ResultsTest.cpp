/*
 * Brings a level to its end by win, loss, time-out or pause and checks the dialog, the hidden
 * controls and HUD, the unlocked level and the analytics reports. The controller's Show methods
 * are called directly or the countdown is set close to zero, and the outcome flags in GameManager
 * decide whether a dialog may come in. The dialogs slide, so their positions are read about 1.1 s
 * later: 0 is on screen and 15 is out of view. Tables of cases restart the world for each row, so
 * no flag carries over.
 */
#include "GameplayFixture.h"

#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/SourceTree.h"
#include "engine/render/Renderer.h"
#include "engine/ui/SpriteButton.h"
#include "game/common/SceneSwitches.h"
#include "game/state/PlayerPrefsX.h"

namespace game::test {
namespace {

// The time-over, game-over and level-over dialogs slide along x, the level-complete and
// game-complete dialogs along y, hence the two helpers.
float DialogX(Gameplay& g, std::string_view name) {
  return g.LocalPos(name).x;
}
float DialogY(Gameplay& g, std::string_view name) {
  return g.LocalPos(name).y;
}

TEST_F(Gameplay, TimeOverInThePlainCaseShowsTheDialogFreezesTheCraftAndReportsOnce) {
  Start(1);
  // One frame takes this to 0.9 s, which already counts as time over.
  state().timer = 0.9f + kDt;
  world.Step(1, kDt);
  EXPECT_TRUE(state().time);
  EXPECT_TRUE(state().timeover);
  EXPECT_FALSE(state().b_IsTimeEnable);
  EXPECT_TRUE(Kinematic("ship"));
  EXPECT_FALSE(ById("pauseBtn")->GetComponent<engine::SpriteButton>()->enabled());
  EXPECT_EQ(ScaleOf("c0"), 0);
  EXPECT_EQ(ScaleOf("c5"), 0);
  EXPECT_EQ(ScaleOf("c4"), 1) << "the cannon group belongs to the other control set";
  // The check asks the controller of "GamePlay" and then itself, the same controller: still one time-over.
  EXPECT_EQ(CountEvents("TimeOver"), 1);
  world.StepSeconds(1.1, kDt);
  EXPECT_NEAR(DialogX(*this, "TimeOverDialog"), 0, 1e-4);
  world.Step(5, kDt);
  EXPECT_EQ(CountEvents("TimeOver"), 1) << "the check fires once";
  controller().ShowTimeOver();  // a late goal meeting the time-out
  EXPECT_EQ(CountEvents("TimeOver"), 1);
}

struct OutcomeCase {
  const char* what;
  bool gamewin, gameover, pause;
  // Winning or losing before the time runs out leaves 1 here, a time-out during a pause leaves 0.
  int check1After;
};

TEST_F(Gameplay, TimeOverAfterAWinALossOrWhilePausedShowsNoTimeOverDialog) {
  const OutcomeCase cases[] = {
      {"won", true, false, false, 1}, {"lost", false, true, false, 1}, {"paused", false, false, true, 0}};
  for (const auto& c : cases) {
    Restart(1);
    GameManager& g = GameManager::Instance();
    g.gamewin = c.gamewin;
    g.gameover = c.gameover;
    g.pause = c.pause;
    // Set after the flags, so the next frame meets the end of the countdown with the outcome
    // already decided.
    g.timer = 0.5f;
    world.Step(1, kDt);
    EXPECT_EQ(g.check1, c.check1After) << c.what;
    EXPECT_FALSE(g.timeover) << c.what;
    EXPECT_FALSE(g.time) << c.what;
    EXPECT_FALSE(g.b_IsTimeEnable) << c.what;
    EXPECT_FALSE(g.blink) << c.what;
    // The dialog needs about 1.1 s to slide in, so after 1.5 s one shown by mistake would have
    // left x = 15.
    world.StepSeconds(1.5, kDt);
    EXPECT_NEAR(engine::GameObject::Find("TimeOverDialog")->transform().localPosition().x, 15, 1e-4)
        << c.what;
  }
}

TEST_F(Gameplay, WinningLevelThreeUnlocksLevelFourOnceWithOneReport) {
  Start(3);
  controller().ShowLevelCompleteDialog();
  // The second call must change nothing: the count below stays at one completed level and one
  // interstitial.
  controller().ShowLevelCompleteDialog();
  EXPECT_EQ(engine::PlayerPrefs::GetInt("LEVEL_4_LOCKED", -1), 0);
  EXPECT_TRUE(state().gamewin);
  world.StepSeconds(1.1, kDt);
  EXPECT_NEAR(DialogY(*this, "LevelCompleteDialog"), 0, 1e-4);
  EXPECT_NEAR(DialogY(*this, "GameCompleteDialog"), 15, 1e-4);
  int completed = 0;
  for (const auto& e : Events())
    if (std::get<1>(e) == "LevelCompleted") {
      ++completed;
      EXPECT_EQ(std::get<2>(e), "=3");
    }
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(CountEvents("Interstitial"), 1);
  EXPECT_EQ(ScaleOf("c0"), 0);
  EXPECT_FALSE(ById("livebar")->activeSelf());
  EXPECT_TRUE(ById("kivoCam")->activeSelf());
}

TEST_F(Gameplay, WinningLevelTwelveShowsTheGameCompleteDialogAndOpensOnlyLevelThirteen) {
  Start(12);
  controller().ShowLevelCompleteDialog();
  world.StepSeconds(1.1, kDt);
  EXPECT_NEAR(DialogY(*this, "GameCompleteDialog"), 0, 1e-4);
  EXPECT_NEAR(DialogY(*this, "LevelCompleteDialog"), 15, 1e-4);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("LEVEL_13_LOCKED", -1), 0);
  EXPECT_FALSE(engine::PlayerPrefs::HasKey("LEVEL_14_LOCKED"));
}

TEST_F(Gameplay, AGoalAfterTimeOverShowsNoDialogAndUnlocksNothingButStillReports) {
  Start(3);
  // Only the flag is set, so the countdown itself still runs. The goal then counts as won and is
  // reported, but brings neither the dialog nor the unlock.
  state().timeover = true;
  controller().ShowLevelCompleteDialog();
  world.StepSeconds(1.1, kDt);
  EXPECT_NEAR(DialogY(*this, "LevelCompleteDialog"), 15, 1e-4);
  EXPECT_FALSE(engine::PlayerPrefs::HasKey("LEVEL_4_LOCKED"));
  EXPECT_EQ(CountEvents("LevelCompleted"), 1);
  EXPECT_TRUE(state().gamewin);
}

// The groups in hidden must end at scale 0 and those in shown must keep scale 1. controlSet is
// written to GameManager's i: 1 for the ship, 2 for the cannon, 3 for towing.
struct FailureCase {
  const char* what;
  bool levelOver;
  int controlSet;
  std::vector<const char*> hidden, shown;
};

TEST_F(Gameplay, FailureDialogsHideTheControlsOfTheCurrentSet) {
  // In sets 1 and 2 a game over hides c5 as well, while a level over leaves it. The cannon set
  // hides c4 in place of c2 and c3, and towing hides none of the six.
  const FailureCase cases[] = {
      {"game over, ship", false, 1, {"c0", "c1", "c2", "c3", "c5"}, {"c4"}},
      {"level over, ship", true, 1, {"c0", "c1", "c2", "c3"}, {"c4", "c5"}},
      {"game over, cannon", false, 2, {"c0", "c1", "c4", "c5"}, {"c2", "c3"}},
      {"level over, cannon", true, 2, {"c0", "c1", "c4"}, {"c2", "c3", "c5"}},
      {"level over, towing", true, 3, {}, {"c0", "c1", "c2", "c3", "c4", "c5"}},
  };
  for (const auto& c : cases) {
    Restart(1);
    // Must follow the restart, because starting a level sets i back to 1.
    GameManager::Instance().i = c.controlSet;
    auto* scenes = engine::SceneManager::Current();
    if (c.levelOver)
      GameController::instance->ShowLevelOverDialog();
    else
      GameController::instance->ShowGameOverDialog();
    for (const char* id : c.hidden)
      EXPECT_EQ(scenes->FindById(id)->transform().localScale().x, 0) << c.what << " " << id;
    for (const char* id : c.shown)
      EXPECT_EQ(scenes->FindById(id)->transform().localScale().x, 1) << c.what << " " << id;
    // The level-over dialog sets gameover, whereas the game-over dialog leaves it false.
    EXPECT_EQ(GameManager::Instance().gameover, c.levelOver) << c.what;
    EXPECT_TRUE(scenes->FindById("ship")->GetComponent<engine::Rigidbody>()->isKinematic()) << c.what;
    world.StepSeconds(1.1, kDt);
    const char* dialog = c.levelOver ? "LevelOverDialog" : "GameOverDialog";
    EXPECT_NEAR(engine::GameObject::Find(dialog)->transform().localPosition().x, 0, 1e-4) << c.what;
  }
}

TEST_F(Gameplay, AGoalReachedWhilePausedIsShownOnceTheGameRunsAgain) {
  Start(1);
  controller().PauseBtnUp();
  world.Step(2, kDt);
  ASSERT_EQ(engine::Time::timeScale, 0);
  state().gamewin = true;
  controller().ShowLevelCompleteDialog();
  // 2 marks a win held back by the pause; the first frame after the resume picks it up and opens
  // the result.
  EXPECT_EQ(state().check1, 2);
  EXPECT_FALSE(controller().win) << "no result dialog over the pause dialog";
  world.Step(3, kDt);
  EXPECT_FALSE(controller().win);
  controller().ResumeBtnUp();
  world.Step(1, kDt);
  EXPECT_TRUE(controller().win);
  world.StepSeconds(1.1, kDt);
  EXPECT_NEAR(DialogY(*this, "LevelCompleteDialog"), 0, 1e-4);
  EXPECT_EQ(CountEvents("LevelCompleted"), 1);
}

TEST_F(Gameplay, CutSceneOfLevelOneShowsItsCameraThenTheDialog) {
  Start(1);
  controller().ShowAnimation();
  EXPECT_TRUE(ById("camLevel1")->activeSelf());
  EXPECT_FALSE(ById("mainCam")->activeSelf());
  // The result is due between 3.9 and 4.1 s after the cut scene begins, so these two steps enclose
  // the moment.
  world.StepSeconds(3.9, kDt);
  EXPECT_FALSE(controller().win);
  world.StepSeconds(0.2, kDt);
  EXPECT_TRUE(controller().win);
  EXPECT_FALSE(ById("camLevel1")->activeSelf()) << "the dialog puts the cut-scene camera away";
  EXPECT_TRUE(ById("kivoCam")->activeSelf());
}

}  // namespace
}  // namespace game::test

namespace game::test {
namespace {

/// A way the level is decided, and the dialog it brings in.
struct HudCase {
  const char* what;
  // A plain function pointer, so a lambda used here cannot capture; it works on the fixture it is
  // handed.
  void (*decide)(Gameplay&);
};

// GoogleTest finds this by its name and the argument's namespace; without it a failing case would
// be printed as raw bytes.
void PrintTo(const HudCase& c, std::ostream* os) {
  *os << c.what;
}

class ResultHud : public Gameplay, public ::testing::WithParamInterface<HudCase> {
 protected:
  // Looks at the renderer because the clock, the timer and the pause button are hidden by
  // switching off drawing, whereas the map and the bars are deactivated and other groups are
  // scaled to 0.
  bool Drawn(std::string_view id) { return ById(id)->GetComponent<engine::Renderer>()->enabled(); }
};

TEST_P(ResultHud, OnceTheLevelIsDecidedNothingOfTheHudStaysOnScreen) {
  Start(1);
  GetParam().decide(*this);
  // The time-over case has merely lowered the countdown so far, and its check fires in a frame.
  world.Step(2, kDt);
  EXPECT_FALSE(ById("map")->activeSelf()) << "the mini-map";
  EXPECT_FALSE(Drawn("clock")) << "the clock face";
  EXPECT_FALSE(Drawn("timerText"));
  EXPECT_FALSE(Drawn("timerBg"));
  EXPECT_FALSE(Drawn("pauseBtn"));
  EXPECT_FALSE(ById("pauseBtn")->GetComponent<engine::SpriteButton>()->enabled());
  for (const char* id : {"livebar", "cambtn", "truckHud", "bar"}) EXPECT_FALSE(ById(id)->activeSelf()) << id;
  EXPECT_EQ(ScaleOf("ta"), 0);
  EXPECT_EQ(ScaleOf("c0"), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Results, ResultHud,
    ::testing::Values(HudCase{"win", [](Gameplay& g) { g.controller().ShowLevelCompleteDialog(); }},
                      HudCase{"time over", [](Gameplay& g) { g.state().timer = 0.5f; }},
                      HudCase{"game over", [](Gameplay& g) { g.controller().ShowGameOverDialog(); }},
                      HudCase{"pause", [](Gameplay& g) { g.controller().PauseBtnUp(); }}),
    [](const auto& info) {
      // Test names may not contain spaces, so "time over" becomes "timeover".
      std::string name = info.param.what;
      std::erase(name, ' ');
      return name;
    });

TEST_F(Gameplay, ResumePutsBackWhatThePauseTookAwayAndNoMore) {
  Start(1);
  // Hidden before the pause, so a resume that simply showed every HUD part would fail.
  ById("bar")->SetActive(false);  // not shown in this level
  controller().PauseBtnUp();
  world.Step(2, kDt);
  controller().ResumeBtnUp();
  for (const char* id : {"map", "livebar", "cambtn", "truckHud"}) EXPECT_TRUE(ById(id)->activeSelf()) << id;
  EXPECT_FALSE(ById("bar")->activeSelf()) << "the pause found it hidden";
  EXPECT_EQ(ScaleOf("ta"), 1);
  EXPECT_EQ(ScaleOf("c0"), 1);
  EXPECT_TRUE(ById("clock")->GetComponent<engine::Renderer>()->enabled());
  EXPECT_TRUE(ById("pauseBtn")->GetComponent<engine::SpriteButton>()->enabled());
}

TEST_F(Gameplay, AResumeWithoutThePauseDialogLeavesTheWonLevelAlone) {
  Start(1);
  controller().ShowLevelCompleteDialog();
  scene::SetKinematic(ById("ship"), true);  // frozen for the winning animation
  controller().PauseBtnUp();
  // After a win the pause brings in no dialog and takes nothing away, so this resume restores the
  // time scale but must neither show the HUD nor release the frozen craft.
  controller().ResumeBtnUp();
  EXPECT_EQ(engine::Time::timeScale, 1);
  EXPECT_FALSE(ById("map")->activeSelf());
  EXPECT_FALSE(ById("clock")->GetComponent<engine::Renderer>()->enabled());
  EXPECT_TRUE(Kinematic("ship"));
}

}  // namespace
}  // namespace game::test

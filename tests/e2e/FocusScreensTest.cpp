// Every front-end screen and dialog worked with the keys alone, through the real scenes: where the focus
// starts, where the arrows take it, what Return and the back key press, and that a locked level is passed
// over or refused as the mouse would find it.
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "app/DesktopControls.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/KeyCode.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/SourceTree.h"
#include "engine/scene/SceneManager.h"
#include "engine/services/AdNetwork.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/FocusNavigator.h"
#include "engine/ui/Toggle.h"
#include "game/frontend/MainMenu.h"
#include "game/frontend/RateUsScript.h"
#include "game/frontend/levelselection.h"
#include "game/frontend/levelselection1.h"
#include "game/gameplay/GameController.h"
#include "game/register.h"
#include "game/state/GameManager.h"

namespace {

using engine::KeyCode;

// Slightly more than a sixtieth once rounded to float, which shows wherever a time is cut down to
// whole frames.
constexpr float kDt = 1.0f / 60.0f;

// A key's press and what the focus is on afterwards.
struct Press {
  KeyCode key;
  // Name of the object that should have the focus, or "none" where nothing should.
  const char* then;
};

// Base of the fixtures here. A test first writes the saved prefs and the level it needs, then
// calls Open, then mixes key presses with frames it steps itself; a wait is a number of frames,
// not real time.
class ScreensByKeys : public ::testing::Test {
 protected:
  void SetUp() override { navigator = world.engine().GetSubsystem<engine::FocusNavigator>(); }

  void Open(std::string_view scene) {
    const auto error =
        world.LoadSceneFile(engine::SourceDir() / "content/scenes" / (std::string(scene) + ".scene.json"));
    // A failed ASSERT leaves Open but not the test body that called it, so when a scene does not
    // load, read this error before the focus mismatches that follow.
    ASSERT_FALSE(error) << *error;
    // One frame has to run so that a test can ask for the focus right after Open.
    world.Step(1, kDt);
  }
  /// Levels 1 to `upTo` open, the others locked, as the saved progress says.
  static void OpenUpTo(int upTo) {
    // Starts at 2, so nothing is written for level 1. The comparison is stored as 0 or 1:
    // OpenUpTo(2) writes 0 to LEVEL_2_LOCKED and 1 to LEVEL_3_LOCKED up to LEVEL_15_LOCKED.
    for (int n = 2; n <= 15; ++n)
      engine::PlayerPrefs::SetInt("LEVEL_" + std::to_string(n) + "_LOCKED", n > upTo);
  }
  // Keeps the policy and consent panels away, so that the menu itself takes the focus. Call it
  // before Open.
  static void SeenBefore() {
    engine::PlayerPrefs::SetInt("FIRSTTIMEOPENING", 0);
    engine::PlayerPrefs::SetInt("ConsentSet", 1);
  }
  // No focus comes back as the word "none", so a test can expect it like any name and need not
  // handle null.
  std::string Focused() const {
    engine::GameObject* f = navigator->focused();
    return f ? f->name() : "none";
  }
  /// Presses each key in turn (two frames each), checking where the focus is after it. The mark is shown
  /// first, as the first arrow after the mouse would show it.
  void Walk(const std::vector<Press>& presses) {
    navigator->ShowMark();
    for (const Press& p : presses) {
      world.Key(p.key);
      // EXPECT lets the walk go on after a wrong step. Later mismatches may just follow from the
      // first one, so start with that.
      EXPECT_EQ(Focused(), p.then) << "after key " << static_cast<int>(p.key);
    }
  }
  static std::string SceneName() { return engine::SceneManager::GetActiveScene().name; }
  // Steps until the scene is active or the time is up, then asks again, since the loop ends for
  // either reason. A scene that is already active gives true without a step. The cast cuts down:
  // with kDt a little over 1/60, 1 second is 59 frames and 10 seconds are 599.
  bool StepUntilScene(std::string_view name, double seconds = 10) {
    for (int f = 0; f < static_cast<int>(seconds / kDt) && SceneName() != name; ++f) world.Step(1, kDt);
    return SceneName() == name;
  }
  // Takes the scene's id, not the name that Focused() gives: the toggle focused as "MusicToggle"
  // has the id "musicToggle". Look the object up again after a scene change instead of keeping the
  // pointer.
  engine::GameObject* ById(std::string_view id) { return engine::SceneManager::Current()->FindById(id); }

  engine::TestWorld world{game::Register};
  // Borrowed from the engine inside world, and null until SetUp has run.
  engine::FocusNavigator* navigator = nullptr;
};

// No prefs are written first, so both opening panels are up, and each must be answered before what
// lies under it gets the focus.
TEST_F(ScreensByKeys, TheFirstOpeningsPanelsThenTheMenu) {
  Open("MainMenu");
  EXPECT_EQ(Focused(), "PolicyAcceptBtn") << "the policy panel lies over the consent panel";
  Walk({{KeyCode::RightArrow, "PolicyVisitWebBtn"},
        {KeyCode::LeftArrow, "PolicyAcceptBtn"},
        {KeyCode::DownArrow, "PolicyAcceptBtn"}});
  world.Key(KeyCode::Escape);
  EXPECT_TRUE(ById("policyPanel")->activeSelf()) << "the back key does nothing while the policy is open";
  world.Key(KeyCode::Return);
  EXPECT_FALSE(ById("policyPanel")->activeSelf());
  EXPECT_EQ(Focused(), "ConsentAcceptBtn");
  Walk({{KeyCode::RightArrow, "ConsentDeclineBtn"}, {KeyCode::LeftArrow, "ConsentAcceptBtn"}});
  world.Key(KeyCode::Return);
  // The fallback of -1 tells a pref that was never written from a stored 0 or 1.
  EXPECT_EQ(engine::PlayerPrefs::GetInt("ConsentSet", -1), 1);
  // The buttons fly in; the focus waits on Play once it is there.
  world.StepSeconds(3.2, kDt);
  EXPECT_EQ(Focused(), "BtnPlay");
  // The moves are not mirror images: Right from BtnPlay goes to BtnPolicy, yet Left from
  // BtnSetting comes back to BtnPlay. The second Left on BtnRate shows that the row does not wrap
  // round. The walk must end on BtnPlay, as the Return after it presses whatever has the focus.
  Walk({{KeyCode::DownArrow, "BtnMoreGames"},
        {KeyCode::LeftArrow, "BtnRate"},
        {KeyCode::LeftArrow, "BtnRate"},
        {KeyCode::UpArrow, "BtnPlay"},
        {KeyCode::RightArrow, "BtnPolicy"},
        {KeyCode::UpArrow, "BtnSetting"},
        {KeyCode::LeftArrow, "BtnPlay"},
        {KeyCode::DownArrow, "BtnMoreGames"},
        {KeyCode::UpArrow, "BtnPlay"}});
  world.Key(KeyCode::Return);
  EXPECT_TRUE(StepUntilScene("LevelSelection"));
}

// Each Return here acts on the control the step before it ended on, so the walks cannot be
// reordered or shortened on their own.
TEST_F(ScreensByKeys, TheSettingsPanelItsControlsPageAndTheQuitQuestion) {
  SeenBefore();
  Open("MainMenu");
  world.StepSeconds(3.2, kDt);
  // The gear sits up at the title's right end, above the lower row's PRIVACY.
  Walk({{KeyCode::RightArrow, "BtnPolicy"}, {KeyCode::UpArrow, "BtnSetting"}});
  world.Key(KeyCode::Return);
  world.StepSeconds(1, kDt);  // the panel slides in
  ASSERT_TRUE(ById("settingsCanvas")->activeSelf());
  EXPECT_EQ(Focused(), "MusicToggle");
  // Return works a toggle as a click does: one press turns the music off and stores 0.
  world.Key(KeyCode::Return);
  EXPECT_FALSE(ById("musicToggle")->GetComponent<engine::Toggle>()->isOn());
  EXPECT_EQ(engine::PlayerPrefs::GetInt("Music", -1), 0);
  Walk({{KeyCode::DownArrow, "SoundToggle"},
        {KeyCode::DownArrow, "VibrationToggle"},
        {KeyCode::DownArrow, "LevelSelectBtn"},
        {KeyCode::DownArrow, "ControlsBtn"},
        {KeyCode::LeftArrow, "SettingBackBtn"},
        {KeyCode::RightArrow, "ControlsBtn"}});
  // The ignored key must leave the focus on ControlsBtn too, because the next Return opens the
  // Controls page from there.
  world.Key(KeyCode::Escape);
  EXPECT_TRUE(ById("settingsCanvas")->activeSelf())
      << "the back key does nothing while the settings are open";
  world.Key(KeyCode::Return);
  // activeInHierarchy takes in the parents, so the page is really showing. After the back key
  // activeSelf is asked instead, to see that the page itself was switched off.
  ASSERT_TRUE(ById("controlsPanel")->activeInHierarchy());
  EXPECT_EQ(Focused(), "ControlsBackBtn");
  Walk({{KeyCode::UpArrow, "ControlsBackBtn"}});
  world.Key(KeyCode::Escape);
  EXPECT_FALSE(ById("controlsPanel")->activeSelf()) << "the back key leaves the Controls page";
  EXPECT_EQ(Focused(), "MusicToggle");
  // Leaving the page puts the focus at the top of the settings and not back on ControlsBtn, hence
  // the whole way down again.
  Walk({{KeyCode::DownArrow, "SoundToggle"},
        {KeyCode::DownArrow, "VibrationToggle"},
        {KeyCode::DownArrow, "LevelSelectBtn"},
        {KeyCode::DownArrow, "ControlsBtn"},
        {KeyCode::LeftArrow, "SettingBackBtn"}});
  world.Key(KeyCode::Return);
  EXPECT_FALSE(ById("settingsCanvas")->activeSelf());
  EXPECT_EQ(Focused(), "BtnPlay") << "back on the menu, the focus starts again on Play";

  // The back key is the menu's own: the quit question, whose focus starts on staying.
  world.Key(KeyCode::Escape);
  world.StepSeconds(3.1, kDt);
  EXPECT_EQ(Focused(), "QuitNoBtn");
  Walk({{KeyCode::LeftArrow, "QuitYesBtn"}, {KeyCode::RightArrow, "QuitNoBtn"}});
  world.Key(KeyCode::Return);
  world.StepSeconds(3.1, kDt);
  EXPECT_EQ(Focused(), "BtnPlay");
  // Answering no must also leave the engine without a request to quit.
  EXPECT_FALSE(world.engine().quitRequested());
}

TEST_F(ScreensByKeys, TheRatePromptTakesTheFocusOverTheMenu) {
  SeenBefore();
  Open("MainMenu");
  world.StepSeconds(3.2, kDt);
  ASSERT_NE(game::RateUsScript::instance, nullptr);
  // Called up directly instead of waiting for the game to show it.
  game::RateUsScript::instance->ShowRateUsPopUp();
  world.StepSeconds(2, kDt);
  EXPECT_EQ(Focused(), "RateNowBtn");
  Walk({{KeyCode::RightArrow, "RateLaterBtn"}});
  world.Key(KeyCode::Return);
  EXPECT_FALSE(ById("rateUsPopUp")->activeSelf());
  EXPECT_EQ(Focused(), "BtnPlay");
}

TEST_F(ScreensByKeys, ThePagedSelectionSkipsALockedLevelAndGoesBackToTheMenu) {
  OpenUpTo(2);
  Open("LevelSelection");
  EXPECT_EQ(Focused(), "LevelBtn1") << "the last open level on screen";
  // Level 2 is open as well, but it is on the next page, so the walk goes by way of LevelNextBtn.
  Walk({{KeyCode::RightArrow, "LevelNextBtn"}});
  world.Key(KeyCode::Return);  // page 2: level 2, open
  Walk({{KeyCode::LeftArrow, "LevelBtn2"}, {KeyCode::RightArrow, "LevelNextBtn"}});
  world.Key(KeyCode::Return);  // page 3: level 3, locked
  // The locked LevelBtn3 is passed over: Left goes from LevelNextBtn straight to LevelBackBtn,
  // where on page 2 the same key stopped at LevelBtn2.
  Walk({{KeyCode::LeftArrow, "LevelBackBtn"}});
  world.Key(KeyCode::Return);
  Walk({{KeyCode::RightArrow, "LevelBtn2"}});
  world.Key(KeyCode::Return);
  // Return on a level's button chooses the level and stays on this scene; starting it is left to
  // LevelPlayBtn.
  EXPECT_EQ(game::levelselection::instance->levelselect, 2);
  Walk({{KeyCode::DownArrow, "LevelPlayBtn"},
        {KeyCode::UpArrow, "LevelBtn2"},
        {KeyCode::UpArrow, "SelectionMenuBtn"}});
  world.Key(KeyCode::Escape);
  EXPECT_TRUE(StepUntilScene("Loading", 1));
}

TEST_F(ScreensByKeys, PlayOnTheSelectionLeavesNothingToFocusBehindTheLoadingPanel) {
  OpenUpTo(1);
  Open("LevelSelection");
  // The focus starts on LevelBtn1, so this chooses level 1 without an arrow.
  world.Key(KeyCode::Return);
  Walk({{KeyCode::DownArrow, "LevelPlayBtn"}});
  world.Key(KeyCode::Return);
  ASSERT_TRUE(ById("loading")->activeSelf());
  EXPECT_EQ(Focused(), "none");
  // On this scene Escape normally leaves by way of Loading and Return presses the focused control.
  // Arriving in Gameplay therefore shows that neither key got through.
  world.Key(KeyCode::Escape);
  world.Key(KeyCode::Return);
  EXPECT_TRUE(StepUntilScene("Gameplay", 8)) << "the keys neither went back nor pressed through the panel";
}

// The loading panel's cover takes the mouse's presses too, so that nothing behind it can be clicked (or
// focused) while the level loads.
TEST_F(ScreensByKeys, TheLoadingPanelCatchesTheMouseToo) {
  OpenUpTo(1);
  Open("LevelSelection");
  world.Tap("LevelBtn1");
  world.Tap("LevelPlayBtn");
  ASSERT_TRUE(ById("loading")->activeSelf());
  world.Tap("LevelNextBtn");
  EXPECT_EQ(game::levelselection::instance->i, 0) << "the page stays";
}

TEST_F(ScreensByKeys, TheCardWindowRefusesALockedCardAsAClickWould) {
  OpenUpTo(2);
  Open("LevelSelectionCards");
  EXPECT_EQ(Focused(), "Card2");
  // Unlike the paged selection, this window lets the focus rest on a locked card; the refusal
  // comes with Return.
  Walk({{KeyCode::RightArrow, "Card3"}});
  world.Key(KeyCode::Return);
  // Checked apart from the scene, because a level can be chosen without being started.
  EXPECT_NE(game::GameManager::Instance().i_CurrentLevel, 3);
  EXPECT_EQ(SceneName(), "LevelSelectionCards") << "a locked card does not start";
  Walk({{KeyCode::DownArrow, "CardPlayBtn"},
        {KeyCode::LeftArrow, "Card1"},
        {KeyCode::UpArrow, "CardMenuBtn"}});
  world.Key(KeyCode::Escape);
  EXPECT_TRUE(StepUntilScene("Loading", 1));
}

TEST_F(ScreensByKeys, TheCarouselStartsOnPlay) {
  OpenUpTo(1);
  Open("LevelCarousel");
  EXPECT_EQ(Focused(), "CarouselPlayBtn");
  // Play lies between the menu and next buttons, and Down from CarouselMenuBtn leads to it as
  // well.
  Walk({{KeyCode::RightArrow, "CarouselNextBtn"},
        {KeyCode::LeftArrow, "CarouselPlayBtn"},
        {KeyCode::LeftArrow, "CarouselMenuBtn"},
        {KeyCode::DownArrow, "CarouselPlayBtn"}});
  world.Key(KeyCode::Escape);
  EXPECT_TRUE(StepUntilScene("Loading", 1));
}

TEST_F(ScreensByKeys, TheMapStepsAlongTheRiverOverTheLevelsItCannotStart) {
  OpenUpTo(3);
  // Set before Open, because the boat's destination and the starting focus both depend on it.
  game::GameManager::Instance().i_CurrentLevel = 3;
  Open("LevelMap");
  world.StepSeconds(2, kDt);  // the boat sails to level 3
  EXPECT_EQ(Focused(), "MapLevelBtn3");
  // Right from level 3, the last open one, goes to MapMenuBtn and not to a fourth level. Down from
  // there lands on MapLevelBtn1, not back where the walk came from.
  Walk({{KeyCode::LeftArrow, "MapLevelBtn2"},
        {KeyCode::RightArrow, "MapLevelBtn3"},
        {KeyCode::RightArrow, "MapMenuBtn"},
        {KeyCode::DownArrow, "MapLevelBtn1"},
        {KeyCode::UpArrow, "MapMenuBtn"}});
  world.Key(KeyCode::Escape);
  EXPECT_TRUE(StepUntilScene("Loading", 1));
}

// Puts each test into level 1 with the briefing up. The controls, the level and the pref are all
// set before Open, which already runs a frame.
class DialogsByKeys : public ScreensByKeys {
 protected:
  void SetUp() override {
    ScreensByKeys::SetUp();
    world.engine().AddSubsystem(std::make_unique<app::DesktopControls>());
    game::GameManager::Instance().i_CurrentLevel = 1;
    engine::PlayerPrefs::SetInt("FIRSTTIME", 0);  // a returning player: the level starts with its briefing
    Open("Gameplay");
  }
};

TEST_F(DialogsByKeys, TheBriefingThenThePauseDialog) {
  EXPECT_EQ(Focused(), "MissionOkBtn");
  world.Key(KeyCode::Return);
  EXPECT_EQ(Focused(), "none") << "while the level runs the arrows steer and nothing has the focus";
  world.Key(KeyCode::P);
  world.Step(2, kDt);
  ASSERT_TRUE(game::GameManager::Instance().pause);
  EXPECT_EQ(Focused(), "PauseDialogResumeBtn");
  Walk({{KeyCode::LeftArrow, "PauseDialogReplayBtn"},
        {KeyCode::LeftArrow, "PauseDialogMenuBtn"},
        {KeyCode::RightArrow, "PauseDialogReplayBtn"}});
  // Pressed while Replay has the focus, so a resumed game shows that the back key answers the
  // dialog and not the focused button.
  world.Key(KeyCode::Escape);
  EXPECT_FALSE(game::GameManager::Instance().pause) << "the back key resumes";
}

// The first play's tutorial pages: SKIP once it shows, then the ready panel's button, then the briefing.
TEST_F(ScreensByKeys, TheFirstPlaysTutorialPagesThenTheBriefing) {
  // Uses the plain fixture, since DialogsByKeys writes FIRSTTIME as 0 and the level would then
  // start with its briefing.
  game::GameManager::Instance().i_CurrentLevel = 1;
  world.engine().AddSubsystem(std::make_unique<app::DesktopControls>());
  Open("Gameplay");
  EXPECT_EQ(Focused(), "none") << "nothing to press until SKIP comes up";
  // An early Return with nothing focused must not disturb the pages.
  world.Key(KeyCode::Return);
  // Waits at most 600 frames, 10 seconds. Running out also ends the loop, so the ASSERT below
  // decides.
  for (int f = 0; f < 600 && Focused() != "SkipButton"; ++f) world.Step(1, kDt);
  ASSERT_EQ(Focused(), "SkipButton");
  world.Key(KeyCode::Return);
  world.Step(1, kDt);
  EXPECT_EQ(Focused(), "StartGame");
  world.Key(KeyCode::Return);
  for (int f = 0; f < 120 && Focused() != "MissionOkBtn"; ++f) world.Step(1, kDt);
  EXPECT_EQ(Focused(), "MissionOkBtn");
  world.Key(KeyCode::Return);
  world.Step(1, kDt);
  EXPECT_EQ(Focused(), "none") << "the level runs";
}

TEST_F(DialogsByKeys, TheTimeOverDialogStartsOnReplayAndTheBackKeyGoesToTheMenu) {
  world.Key(KeyCode::Return);
  // The Return above closes the briefing and lets the level run; 131 seconds, about 7860 frames,
  // then outlast its clock.
  world.StepSeconds(131, kDt);
  ASSERT_TRUE(game::GameManager::Instance().timeover);
  EXPECT_EQ(Focused(), "TimeOverDialogReplayBtn");
  Walk({{KeyCode::LeftArrow, "TimeOverDialogMenuBtn"}, {KeyCode::RightArrow, "TimeOverDialogReplayBtn"}});
  world.Key(KeyCode::Escape);
  EXPECT_TRUE(StepUntilScene("Loading", 8));
}

// A result dialog: the level it comes up on, how the game brings it in, where the focus starts, where the
// arrows then take it, and where the key pressed last (on the control the walk ends on) leads.
struct ResultDialog {
  // Finds the dialog's object and also ends the test's name, so it must be unique and hold just
  // letters, digits and underscores.
  const char* name;
  int level;
  // A plain function pointer, so the lambdas given for it cannot capture anything.
  void (*show)(game::GameController&);
  const char* start;
  std::vector<Press> walk;
  KeyCode key;
  const char* leadsTo;  ///< the scene, "again" for the gameplay scene loaded afresh
};

// GoogleTest finds this through the argument's namespace, so it must stay beside ResultDialog.
// Without it a failing case would be printed as raw bytes.
void PrintTo(const ResultDialog& d, std::ostream* os) {
  *os << d.name;
}

// ScreensByKeys is already a Test, so the parameter comes in through WithParamInterface;
// TestWithParam would bring a second Test base.
class ResultDialogsByKeys : public ScreensByKeys, public ::testing::WithParamInterface<ResultDialog> {
 protected:
  // False as well when there is no advert network at all.
  static bool AdvertUp() {
    const engine::AdNetwork* ads = engine::AdNetwork::Current();
    return ads && ads->fullScreenOverlay();
  }
};

// The focus starts on the dialog's main action, an advert that comes up over it is closed with the back key
// (which goes no further), and the keys work the dialog as the mouse would.
TEST_P(ResultDialogsByKeys, StartOnTheMainActionAndLeadWhereAClickWould) {
  const ResultDialog& d = GetParam();
  world.engine().AddSubsystem(std::make_unique<app::DesktopControls>());
  game::GameManager::Instance().i_CurrentLevel = d.level;
  engine::PlayerPrefs::SetInt("FIRSTTIME", 0);
  Open("Gameplay");
  world.Key(KeyCode::Return);  // the briefing's OK
  ASSERT_NE(game::GameController::instance, nullptr);
  d.show(*game::GameController::instance);
  // Held as a Ref because it is tested again after a reload, when it has to read as empty once the
  // object is gone.
  engine::Ref<engine::GameObject> dialog = engine::GameObject::Find(d.name);
  ASSERT_TRUE(dialog);
  // The dialog slides in, and an advert may come up over it a little later.
  for (int f = 0; f < 600 && Focused() != d.start; ++f) world.Step(1, kDt);
  // Keeps watching for 240 frames, 4 seconds, even though the focus has arrived, so that a late
  // advert is closed here and not in the middle of the walk.
  for (int f = 0; f < 240; ++f) {
    if (AdvertUp()) {
      EXPECT_EQ(Focused(), "none") << "nothing is focused under the advert";
      world.Key(KeyCode::Escape);
      EXPECT_FALSE(AdvertUp());
      EXPECT_TRUE(dialog && dialog->activeInHierarchy())
          << "the back key that closed the advert went no further";
    }
    world.Step(1, kDt);
  }
  // Closing an advert must give the focus back to the control where it started.
  ASSERT_EQ(Focused(), d.start);
  Walk(d.walk);
  world.Key(d.key);
  // The scene is called Gameplay before and after a reload, so StepUntilScene would be true at
  // once. The old dialog's disappearance is what shows the reload.
  if (std::string(d.leadsTo) == "again") {
    for (int f = 0; f < 60 && dialog; ++f) world.Step(1, kDt);
    EXPECT_FALSE(dialog) << "the scene was loaded afresh";
    EXPECT_EQ(SceneName(), "Gameplay");
  } else {
    EXPECT_TRUE(StepUntilScene(d.leadsTo, 8));
  }
}

// The first two cases make the same call: on level 1 it brings up LevelCompleteDialog, on level 12
// GameCompleteDialog.
INSTANTIATE_TEST_SUITE_P(
    Gameplay, ResultDialogsByKeys,
    ::testing::Values(ResultDialog{"LevelCompleteDialog",
                                   1,
                                   [](game::GameController& c) { c.ShowLevelCompleteDialog(); },
                                   "LevelCompleteDialogNextBtn",
                                   {{KeyCode::LeftArrow, "LevelCompleteDialogReplayBtn"},
                                    {KeyCode::LeftArrow, "LevelCompleteDialogMenuBtn"},
                                    {KeyCode::RightArrow, "LevelCompleteDialogReplayBtn"},
                                    {KeyCode::RightArrow, "LevelCompleteDialogNextBtn"}},
                                   KeyCode::Return,
                                   "LevelSelection"},
                      ResultDialog{"GameCompleteDialog",
                                   12,
                                   [](game::GameController& c) { c.ShowLevelCompleteDialog(); },
                                   "GameCompleteDialogMenuBtn",
                                   {{KeyCode::RightArrow, "GameCompleteDialogReplayBtn"},
                                    {KeyCode::LeftArrow, "GameCompleteDialogMenuBtn"}},
                                   KeyCode::Escape,
                                   "Loading"},
                      ResultDialog{"GameOverDialog",
                                   1,
                                   [](game::GameController& c) {
                                     // The dialog is shown without a lost level behind it, so the
                                     // flag is set by hand.
                                     game::GameManager::Instance().gameover = true;
                                     c.ShowGameOverDialog();
                                   },
                                   "GameOverDialogReplayBtn",
                                   {{KeyCode::LeftArrow, "GameOverDialogMenuBtn"}},
                                   KeyCode::Return,
                                   "Loading"},
                      ResultDialog{"LevelOverDialog",
                                   1,
                                   [](game::GameController& c) { c.ShowLevelOverDialog(); },
                                   "LevelOverDialogReplayBtn",
                                   {{KeyCode::LeftArrow, "LevelOverDialogMenuBtn"},
                                    {KeyCode::RightArrow, "LevelOverDialogReplayBtn"}},
                                   KeyCode::Return,
                                   "again"}),
    [](const ::testing::TestParamInfo<ResultDialog>& info) { return std::string(info.param.name); });

}  // namespace

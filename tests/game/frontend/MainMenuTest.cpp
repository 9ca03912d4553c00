/*
 * Tests the main menu from its first opening to quitting: the policy and consent panels, the
 * entrance animation, the settings, the quit panel and the web buttons. What appears depends on
 * values in PlayerPrefs, so most tests store FIRSTTIMEOPENING and ConsentSet before they open the
 * scene. Positions are read after enough game time for a movement to end, since buttons and panels
 * slide into place. Some tests call PlayBtnUp directly instead of pressing the button, to check
 * that the menu itself refuses.
 */
#include "FrontEndFixture.h"

#include "engine/audio/AudioSource.h"
#include "engine/input/KeyCode.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "game/audio/SoundsManager.h"
#include "game/frontend/MainMenu.h"
#include "game/services/MobAdsNetwork.h"

namespace game::test {
namespace {

TEST_F(FrontEnd, FirstOpeningShowsThePolicyWithTimeFrozenAndPlayWaitsForItsAcceptance) {
  Open("MainMenu");
  ASSERT_NE(MainMenu::instance, nullptr);
  EXPECT_TRUE(Shown("PolicyPanel"));
  EXPECT_EQ(engine::Time::timeScale, 0);
  // Showing the policy already clears the flag, before it is accepted.
  EXPECT_EQ(engine::PlayerPrefs::GetInt("FIRSTTIMEOPENING", 1), 0);
  const float titleX = Obj("Title")->transform().localPosition().x;
  // With timeScale at 0 the two seconds stepped here bring no game time, so the title may not move
  // at all.
  world.StepSeconds(2, kDt);
  EXPECT_EQ(Obj("Title")->transform().localPosition().x, titleX) << "the entrance stands still";
  MainMenu::instance->PlayBtnUp();
  world.Step(2, kDt);
  EXPECT_EQ(SceneName(), "MainMenu") << "Play is refused until the policy is accepted";

  Press("PolicyAcceptBtn");
  EXPECT_FALSE(Shown("PolicyPanel"));
  EXPECT_EQ(engine::Time::timeScale, 1);
  // 0.3 seconds and the two frames after the call stay below the half second that Play needs. The
  // next 0.3 seconds bring the total above 0.6, and the same call is then accepted. Time spent
  // under the policy does not count, as the clock stood still.
  world.StepSeconds(0.3, kDt);
  MainMenu::instance->PlayBtnUp();
  world.Step(2, kDt);
  EXPECT_EQ(SceneName(), "MainMenu") << "not before half a second of game time";
  world.StepSeconds(0.3, kDt);
  MainMenu::instance->PlayBtnUp();
  world.Step(2, kDt);
  EXPECT_EQ(SceneName(), "LevelSelection");
  EXPECT_EQ(CountEvents("PlayButtonClicked"), 3) << "every press is reported, refused or not";
}

TEST_F(FrontEnd, LaterOpeningsShowNoPolicyAndTheEntranceEndsWithThePulsingPlayButton) {
  engine::PlayerPrefs::SetInt("FIRSTTIMEOPENING", 0);
  engine::PlayerPrefs::SetInt("ConsentSet", 1);  // answered before: no consent panel over Play
  Open("MainMenu");
  EXPECT_FALSE(Shown("PolicyPanel"));
  EXPECT_EQ(engine::Time::timeScale, 1);
  world.StepSeconds(3.2, kDt);
  EXPECT_NEAR(Obj("Title")->transform().localPosition().x, -5.5f, 1e-4);
  EXPECT_NEAR(Obj("BtnPlay")->transform().localPosition().x, -3.0f, 1e-4);
  EXPECT_NEAR(Obj("BtnRate")->transform().localPosition().y, -2.3f, 1e-4);
  EXPECT_NEAR(Obj("BtnSetting")->transform().localPosition().y, 1.0f, 1e-4);
  // Taken after the entrance has ended, so a smaller scale half a second later can only come from
  // the pulse.
  const float scale = Obj("BtnPlay")->transform().localScale().x;
  world.StepSeconds(0.5, kDt);
  EXPECT_LT(Obj("BtnPlay")->transform().localScale().x, scale) << "Play pulses once it has arrived";
  Press("BtnPlay");
  EXPECT_EQ(SceneName(), "LevelSelection");
}

// The consent panel of a fresh installation answered with `button`.
void AnswerConsent(FrontEnd& t, const char* button, int stored) {
  // The policy is marked as seen but ConsentSet is left unset, which is the one combination that
  // brings up the consent panel alone.
  engine::PlayerPrefs::SetInt("FIRSTTIMEOPENING", 0);
  t.Open("MainMenu");
  EXPECT_TRUE(t.Shown("ConsentPanel"));
  // An ASSERT ends only this helper and not the test that called it, and it requires a function
  // returning void.
  ASSERT_NE(MobAdsNetwork::instance, nullptr);
  t.Press(button);
  EXPECT_FALSE(t.Shown("ConsentPanel"));
  EXPECT_EQ(engine::PlayerPrefs::GetInt("ConsentSet", -1), stored);
  EXPECT_TRUE(MobAdsNetwork::instance->initialized) << "either answer starts the adverts";
  // Opening the menu again checks the stored answer. A declined consent is stored as 0 and still
  // counts as answered, so the panel stays away in both cases.
  t.Open("MainMenu");
  EXPECT_FALSE(t.Shown("ConsentPanel")) << "answered once, never asked again";
}

TEST_F(FrontEnd, ConsentAcceptedIsStoredAndAskedOnlyOnce) {
  AnswerConsent(*this, "ConsentAcceptBtn", 1);
}

TEST_F(FrontEnd, ConsentDeclinedIsStoredAndStillStartsTheAdverts) {
  AnswerConsent(*this, "ConsentDeclineBtn", 0);
}

TEST_F(FrontEnd, TheBackKeyOpensTheQuitPanelUnlessAPanelIsOpenAndStayBringsTheButtonsBack) {
  engine::PlayerPrefs::SetInt("FIRSTTIMEOPENING", 0);
  engine::PlayerPrefs::SetInt("ConsentSet", 1);
  Open("MainMenu");
  world.StepSeconds(3.5, kDt);

  Press("BtnSetting");
  world.StepSeconds(0.5, kDt);  // the panel slides down into place
  EXPECT_TRUE(ById("settingsCanvas")->activeSelf());
  world.Key(engine::KeyCode::Escape);
  // Waits as long as the quit panel needs for its whole way, so a panel wrongly set in motion
  // would be seen away from its resting height of 10.
  world.StepSeconds(3.1, kDt);
  EXPECT_NEAR(Obj("Quitpanel")->transform().localPosition().y, 10, 1e-4) << "nothing while settings are open";
  Press("SettingBackBtn");
  EXPECT_FALSE(ById("settingsCanvas")->activeSelf());

  world.Key(engine::KeyCode::Escape);
  world.StepSeconds(3.1, kDt);
  // -0.475 is the open position of the panel and 10 its place out of sight, which it must reach
  // again after Stay.
  EXPECT_NEAR(Obj("Quitpanel")->transform().localPosition().y, -0.475f, 1e-4);
  EXPECT_GT(Obj("BtnPlay")->transform().position().x, 9) << "the buttons have left the screen";
  MainMenu::instance->PlayBtnUp();
  world.Step(2, kDt);
  EXPECT_EQ(SceneName(), "MainMenu") << "Play is refused while the quit panel is open";

  Press("QuitNoBtn");
  world.StepSeconds(3.1, kDt);
  EXPECT_NEAR(Obj("Quitpanel")->transform().localPosition().y, 10, 1e-4);
  EXPECT_NEAR(Obj("BtnPlay")->transform().localPosition().x, -3, 1e-4);
  // check has to be true again after Stay, and the second Escape below then opens the quit panel
  // once more.
  EXPECT_TRUE(MainMenu::instance->check);

  world.Key(engine::KeyCode::Escape);
  world.StepSeconds(3.1, kDt);
  Press("QuitYesBtn");
  // The engine only records the wish to quit, so the test can go on and count the event.
  EXPECT_TRUE(world.engine().quitRequested());
  EXPECT_EQ(CountEvents("QuitedGame"), 1);
}

TEST_F(FrontEnd, MusicSwitchedOffInTheMenuStaysOffInTheGameAndInTheStore) {
  engine::PlayerPrefs::SetInt("FIRSTTIMEOPENING", 0);
  engine::PlayerPrefs::SetInt("ConsentSet", 1);
  Open("MainMenu");
  world.StepSeconds(3.5, kDt);
  ASSERT_NE(SoundsManager::instance, nullptr);
  EXPECT_TRUE(SoundsManager::instance->MainMenuMusic->isPlaying());
  Press("BtnSetting");
  world.StepSeconds(0.5, kDt);  // the panel slides down into place
  auto* music = ById("musicToggle")->GetComponent<engine::Toggle>();
  // The toggle has to start switched on, because a press reverses it and the checks below expect
  // it to end switched off.
  ASSERT_TRUE(music->isOn());
  Press("MusicToggle");
  EXPECT_FALSE(music->isOn());
  Press("VibrationToggle");
  Press("SettingBackBtn");
  EXPECT_EQ(engine::PlayerPrefs::GetInt("Music", -1), 0);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("Vibration", -1), 0);
  // The sound toggle was not touched: its value of 1 shows that the three settings are stored
  // separately.
  EXPECT_EQ(engine::PlayerPrefs::GetInt("Sound", -1), 1);
  EXPECT_FALSE(SoundsManager::instance->MainMenuMusic->isPlaying());

  // Loads the gameplay scene by its index 2 and so skips the level selection, which plays no part
  // in this test.
  engine::SceneManager::LoadScene(2);
  ASSERT_TRUE(StepUntilScene("Gameplay"));
  world.StepSeconds(1, kDt);
  // The sound manager is read from instance again after each change of scene rather than kept from
  // the menu.
  ASSERT_NE(SoundsManager::instance, nullptr);
  EXPECT_FALSE(SoundsManager::instance->GamePlayMusic->isPlaying()) << "off in the gameplay scene";

  // The next run on the same data: the menu opens silent and its settings panel shows the music off.
  world.Relaunch();
  EXPECT_EQ(engine::PlayerPrefs::GetInt("Music", -1), 0) << "kept for the next run";
  Open("MainMenu");
  world.StepSeconds(3.5, kDt);
  ASSERT_NE(SoundsManager::instance, nullptr);
  EXPECT_FALSE(SoundsManager::instance->MainMenuMusic->isPlaying()) << "silent after the restart";
  Press("BtnSetting");
  EXPECT_FALSE(ById("musicToggle")->GetComponent<engine::Toggle>()->isOn());
  EXPECT_TRUE(ById("soundToggle")->GetComponent<engine::Toggle>()->isOn());
  EXPECT_FALSE(ById("vibrationToggle")->GetComponent<engine::Toggle>()->isOn());
}

TEST_F(FrontEnd, WebButtonsWithoutANetworkOnlySaySoAndTheMenuGoesOn) {
  engine::PlayerPrefs::SetInt("FIRSTTIMEOPENING", 0);
  engine::PlayerPrefs::SetInt("ConsentSet", 1);
  engine::Application::SetOffline(true);
  Open("MainMenu");
  world.StepSeconds(3.5, kDt);
  // The count is compared with its value before the presses, so launches made earlier in the same
  // process do not matter.
  const int launches = engine::Application::launchCount();
  Press("BtnRate");
  Press("BtnMoreGames");
  EXPECT_EQ(engine::Application::launchCount(), launches);
  EXPECT_TRUE(world.Logged("offline: not opening https://store.example/app?id=com.example.riverbound"));
  EXPECT_TRUE(world.Logged("offline: not opening https://store.example/developer?id=riverbound-studio"));
  Press("BtnPolicy");
  EXPECT_TRUE(Shown("PolicyPanel"));
  EXPECT_FALSE(Shown("BtnPlay")) << "the menu hides behind the policy";
  Press("PolicyVisitWebBtn");
  // Visiting the web page closes the policy panel and brings the menu back even when no page could
  // be opened.
  EXPECT_FALSE(Shown("PolicyPanel"));
  EXPECT_TRUE(Shown("BtnPlay"));
  EXPECT_TRUE(world.Logged("offline: not opening https://riverbound.example/privacy"));
}

}  // namespace
}  // namespace game::test

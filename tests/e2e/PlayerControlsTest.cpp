/*
 * Checks the player's controls from the replay text up to the running game. The first tests need
 * no scene: they parse replays, work out how long a run lasts, step the lever's notches and
 * compare the help text with the key bindings. The rest load the real gameplay scene, set the
 * level in the shared GameManager beforehand, send keys, taps or replay actions, let frames pass
 * and read the result from scene objects. Many expectations rest on the lever's range, from 0.1
 * through neutral at 0.35 to 0.75 at full ahead.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <limits>
#include <regex>
#include <string>

#include "app/DesktopControls.h"
#include "app/Options.h"
#include "app/Replay.h"
#include "app/SceneQuery.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/KeyCode.h"
#include "engine/math/Quaternion.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/SourceTree.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Slider.h"
#include "engine/ui/SpriteTextMesh.h"
#include "engine/vehicles/CarController.h"
#include "engine/vehicles/Pedal.h"
#include "game/gameplay/GameController.h"
#include "game/gameplay/controlshift.h"
#include "game/register.h"
#include "game/state/GameManager.h"

namespace {

using engine::GameObject;
using engine::KeyCode;

TEST(Replay, BadEntriesAreRefusedNamingTheirLine) {
  struct Case {
    const char* text;
    // Matched as a part of the message right after the replay's name, so it may stop before the
    // message ends.
    const char* fragment;
  };
  // Frames count from 1, so 0 is refused, as are text and fractions such as 2.5. The case
  // 18446744073709551615 is a whole number, but it is the largest unsigned 64-bit value and does
  // not fit a signed 64-bit frame.
  const Case cases[] = {
      {"{\"frame\": 1, \"control\": \"Gas\", \"action\": \"press\"}\n\n{\"frame\": 2, \"control\": "
       "\"Gas\"}\n",
       "line 3: \"action\" must be"},
      {"{\"frame\": 0, \"control\": \"Gas\", \"action\": \"press\"}\n",
       "line 1: \"frame\" must be a whole number"},
      {"{\"frame\": 4, \"control\": \"Gas\", \"action\": \"hold\"}\n",
       "line 1: \"action\" must be \"press\", \"release\" or \"set\", not 'hold'"},
      {"{\"frame\": 4, \"control\": \"Gas\", \"action\": \"press\", \"when\": 3}\n",
       "line 1: unknown key 'when'"},
      {"{\"frame\": 4, \"control\": \"Gas\",\n", "line 1: not JSON"},
      {"[\n  {\"frame\": 4, \"control\": \"Gas\", \"action\": \"press\"},\n\n  {\"frame\": \"x\", "
       "\"control\": "
       "\"Gas\", \"action\": \"press\"}\n]\n",
       "line 4: \"frame\" must be"},
      {"[\n  {\"frame\": 4, \"control\": \"Gas\", \"action\": \"press\"},\n  {\"frame\": 5 \"control\": "
       "1}\n]\n",
       "line 3: not JSON"},
      // Numbers beyond a double, or a frame that is no whole number, are refused naming their line.
      {"{\"frame\": 4, \"control\": \"Gas\", \"action\": \"press\"}\n{\"frame\": 1e400, \"control\": "
       "\"Gas\", \"action\": \"press\"}\n",
       "line 2: not JSON: column 11: number overflow parsing '1e400'"},
      {"[\n  {\"frame\": 4, \"control\": \"Gas\", \"action\": \"press\"},\n  {\"frame\": -1e999}\n]\n",
       "line 3: not JSON: column 13: number overflow parsing '-1e999'"},
      {"{\"frame\": 2.5, \"control\": \"Gas\", \"action\": \"press\"}\n", "line 1: \"frame\" must be"},
      {"{\"frame\": 18446744073709551615, \"control\": \"Gas\", \"action\": \"press\"}\n",
       "line 1: \"frame\" must be"},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(app::Replay::Parse(c.text, "run.jsonl", error)) << c.text;
    EXPECT_NE(error.find("replay 'run.jsonl': " + std::string(c.fragment)), std::string::npos) << error;
  }
}

// Only a regular file of sane size is a replay: a folder is no empty replay, a device is not read for ever.
TEST(Replay, ReadsOnlyRegularFiles) {
  engine::TestWorld world;
  const std::filesystem::path folder = world.dataDir() / "run.jsonl";
  // The folder carries a replay's usual file name, so the name alone cannot decide whether the
  // path is readable.
  std::filesystem::create_directories(folder);
  const std::pair<std::filesystem::path, std::string> cases[] = {
      {folder, "is a folder"},
      {"/dev/zero", "is not a regular file (a device)"},
      {world.dataDir() / "none.jsonl", "no such file"},
  };
  for (const auto& [file, why] : cases) {
    std::string error;
    EXPECT_FALSE(app::Replay::Load(file, error)) << file;
    // The full message is compared here, not a fragment, so any change of wording in Load shows up
    // in this test.
    EXPECT_EQ(error, "replay '" + file.string() + "': cannot be read: " + why);
  }
}

// A replay runs a second past its last press unless --frames says otherwise, and a last press near the end
// of the count does not wrap the limit round.
TEST(Replay, RunLengthFollowsTheLastPressWithoutOverflowing) {
  app::Options options;
  // 100 plus one second of 60 frames gives 160.
  EXPECT_EQ(app::FrameLimit(options, 100), 160);
  EXPECT_EQ(app::FrameLimit(options, std::numeric_limits<int64_t>::max()), std::numeric_limits<long>::max());
  // The boundary case: this value plus 60 is exactly the largest 64-bit number, whereas the line
  // before would go past it. Both must give the largest long.
  EXPECT_EQ(app::FrameLimit(options, std::numeric_limits<int64_t>::max() - 60),
            std::numeric_limits<long>::max());
  // An explicit count wins over the last press, however late that press is.
  options.frames = 5;
  EXPECT_EQ(app::FrameLimit(options, std::numeric_limits<int64_t>::max()), 5);
}

// A replay can be written as one object per line or as a single array. Both forms hold the same
// three entries here, deliberately out of order by frame: 9, 3, 9.
TEST(Replay, LinesAndArrayGiveTheSameActionsInFrameOrder) {
  std::string error;
  const auto lines = app::Replay::Parse(
      "{\"frame\": 9, \"control\": \"Left\", \"action\": \"release\"}\n"
      "{\"frame\": 3, \"control\": \"Left\", \"action\": \"press\"}\n"
      "{\"frame\": 9, \"control\": \"LeverUp\", \"action\": \"press\"}\n",
      "a", error);
  ASSERT_TRUE(lines) << error;
  const auto array = app::Replay::Parse(
      "[{\"frame\": 9, \"control\": \"Left\", \"action\": \"release\"},"
      " {\"frame\": 3, \"control\": \"Left\", \"action\": \"press\"},"
      " {\"frame\": 9, \"control\": \"LeverUp\", \"action\": \"press\"}]",
      "b", error);
  ASSERT_TRUE(array) << error;
  ASSERT_EQ(lines->actions().size(), 3u);
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(lines->actions()[i].frame, array->actions()[i].frame);
    EXPECT_EQ(lines->actions()[i].control, array->actions()[i].control);
    EXPECT_EQ(lines->actions()[i].press, array->actions()[i].press);
  }
  // Same frame: the file's order is kept.
  EXPECT_EQ(lines->actions()[0].control, "Left");
  // The press at frame 3 has moved from second place to the front. The two entries of frame 9
  // follow, Left before LeverUp as in the text, which a sort that does not keep equal entries in
  // order could swap.
  EXPECT_TRUE(lines->actions()[0].press);
  EXPECT_EQ(lines->actions()[1].control, "Left");
  EXPECT_EQ(lines->actions()[2].control, "LeverUp");
}

// The comparisons are exact on purpose: a lever that gathered rounding errors from notch to notch
// would end up beside neutral, and the ship would creep on.
TEST(DesktopControls, LeverNotchesStopExactlyAtTheNeutralPosition) {
  float v = 0.35f;
  // Ten notches are more than the range holds, so this also checks that the lever stays at the
  // top.
  for (int i = 0; i < 10; ++i) v = app::DesktopControls::NextNotch(v, true);
  EXPECT_EQ(v, 0.75f);
  for (int i = 0; i < 3; ++i) v = app::DesktopControls::NextNotch(v, false);
  // The ship stops only at 0.35 exactly.
  EXPECT_EQ(v, 0.35f);
  // Below neutral the range ends at 0.1, where further notches change nothing.
  for (int i = 0; i < 10; ++i) v = app::DesktopControls::NextNotch(v, false);
  EXPECT_EQ(v, 0.1f);
}

TEST(DesktopControls, TheHelpNamesEveryKeyTheControlsAnswerTo) {
  const std::string help = app::Usage();
  // Searches only from the keys heading on, so a word among the command line options cannot pass
  // for a key. Without that heading, substr throws and the test fails.
  const std::string keys = help.substr(help.find("\nkeys:"));
  for (const auto& [key, control] : app::DesktopControls::KeyBindings()) {
    std::string label;
    // Turns the key code into its name. A key that is missing from the table leaves the label
    // empty.
    for (const auto& [name, code] : engine::EnumNames<KeyCode>::values)
      if (code == key) label = std::string(name);
    // The help says Up, Down, Left and Right for the arrows and Enter for the keypad's.
    if (label.ends_with("Arrow")) label.resize(label.size() - 5);
    if (label == "KeypadEnter") label = "Enter";
    // Has to come before the search: with an empty label the pattern would match at any word
    // boundary and the missing name would go unnoticed.
    ASSERT_FALSE(label.empty()) << control;
    // The word boundaries keep a one-letter key such as S from being found inside a word such as
    // Space.
    EXPECT_TRUE(std::regex_search(keys, std::regex("\\b" + label + "\\b")))
        << label << " (" << control << ")";
  }
}

/// The real gameplay scene of content/, level 1, with the keyboard controls installed as the player has them.
class PlayerOnLevel1 : public ::testing::Test {
 protected:
  // Level, mode and the returning-player setting must be in place before the scene loads, because
  // the same scene file serves every level. The briefing is still open when a test starts; those
  // that need it gone tap MissionOkBtn first.
  void SetUp() override {
    game::GameManager::Instance().i_CurrentLevel = 1;
    game::GameManager::Instance().i_GameMode = 1;
    // The engine owns the controls; the pointer kept here lets tests apply replay actions
    // directly.
    controls = world.engine().AddSubsystem(std::make_unique<app::DesktopControls>());
    engine::PlayerPrefs::SetInt("FIRSTTIME", 0);  // a returning player: the level starts with its briefing
    const auto error = world.LoadSceneFile(engine::SourceDir() / "content/scenes/Gameplay.scene.json");
    ASSERT_FALSE(error) << *error;
    world.Step(1);
  }
  // Despite its name, `position` refers to the ship's game object, not to coordinates. It is
  // reachable once the scene has loaded.
  GameObject& Ship() { return *game::GameController::instance->position; }
  engine::Pedal& PedalNamed(const char* name) {
    return *engine::GameObject::Find(name)->GetComponent<engine::Pedal>();
  }
  float Lever() { return engine::GameObject::Find("Lever")->GetComponent<engine::Slider>()->value(); }
  // Tells whether a dialog is on screen: its local x is 0 when it is in view and, for the
  // time-over dialog, 15 once put away.
  float DialogX(const char* name) { return engine::GameObject::Find(name)->transform().localPosition().x; }

  engine::TestWorld world{game::Register};
  app::DesktopControls* controls = nullptr;
};

// No key is touched, so whatever movement there is comes from the water and the physics alone. The
// height gets a wider tolerance than the start pose because the ship floats freely.
TEST_F(PlayerOnLevel1, TheShipStartsAfloatAtItsStartPose) {
  const engine::Vector3 start = Ship().transform().position();
  EXPECT_NEAR(start.x, 337.25f, 1e-3f);
  EXPECT_NEAR(start.z, 59.2f, 1e-3f);
  world.StepSeconds(5);
  // Floating on the river, neither sinking nor drifting off at neutral throttle.
  EXPECT_NEAR(Ship().transform().position().y, 32.53f, 0.3f);
  EXPECT_LT((Ship().transform().position() - start).magnitude(), 1.0f);
  EXPECT_EQ(Lever(), 0.35f);
}

TEST_F(PlayerOnLevel1, WRaisesTheLeverAndTheShipGoesDownstreamThenSStopsIt) {
  // Three notches lead from neutral at 0.35 to the top at 0.75, and three back again.
  for (int i = 0; i < 3; ++i) world.Key(KeyCode::W);
  EXPECT_EQ(Lever(), 0.75f);
  EXPECT_TRUE(PedalNamed("Gas").pressed);
  const engine::Vector3 start = Ship().transform().position();
  world.StepSeconds(6);
  const engine::Vector3 moved = Ship().transform().position() - start;
  // Downstream is along the start heading (-97.2 degrees): mostly towards -x.
  EXPECT_LT(moved.x, -40);
  for (int i = 0; i < 3; ++i) world.Key(KeyCode::S);
  EXPECT_EQ(Lever(), 0.35f);
  world.Step(2);
  EXPECT_FALSE(PedalNamed("Gas").pressed);
  // The ship does not coast: two frames after the lever reaches neutral it must have practically
  // stopped.
  EXPECT_LT(Ship().GetComponent<engine::CarController>()->speed(), 0.5f);
}

TEST_F(PlayerOnLevel1, PauseHidesThePedalsSoTheKeysCannotPressThem) {
  world.Key(KeyCode::P);
  EXPECT_TRUE(game::GameManager::Instance().pause);
  EXPECT_EQ(DialogX("PauseDialog"), 0);
  // While the game is paused, the key finds no pedal on screen to press. It is let go before
  // resuming, so the second press of D is a fresh one.
  world.KeyDown(KeyCode::D);
  EXPECT_FALSE(PedalNamed("Right").pressed);
  world.KeyUp(KeyCode::D);
  world.Key(KeyCode::P);
  EXPECT_FALSE(game::GameManager::Instance().pause);
  world.KeyDown(KeyCode::D);
  EXPECT_TRUE(PedalNamed("Right").pressed);
  world.KeyUp(KeyCode::D);
  EXPECT_FALSE(PedalNamed("Right").pressed);
}

TEST_F(PlayerOnLevel1, TheTimeOverDialogsReplayButtonStartsTheLevelAgain) {
  // Longer than the level's time, which starts above 129 seconds. The briefing is left unanswered,
  // and the clock runs out all the same.
  world.StepSeconds(131);
  ASSERT_TRUE(game::GameManager::Instance().timeover);
  EXPECT_EQ(DialogX("TimeOverDialog"), 0);
  // Pressed as a replay names it: the button object, worked where it is on screen.
  controls->Apply({engine::Time::frameCount, "TimeOverDialogReplayBtn", true, 0, {}});
  // The release completes the click; the press alone is half of it.
  controls->Apply({engine::Time::frameCount, "TimeOverDialogReplayBtn", false, 0, {}});
  world.Step(2);
  EXPECT_FALSE(game::GameManager::Instance().timeover);
  EXPECT_EQ(DialogX("TimeOverDialog"), 15);
  // A timer close to its full value shows that the level really began anew and the dialog was not
  // merely moved away.
  EXPECT_GT(game::GameManager::Instance().timer, 129);
}

/// The local scales of the ship's control groups, as the scene has them now.
std::vector<engine::Vector3> GroupScales() {
  // The groups are listed in a fixed order, so two snapshots can be compared as whole vectors.
  // Each group must be active, since Find's result is used unchecked.
  std::vector<engine::Vector3> out;
  for (const char* name : {"SteerLeft", "SteerRight", "Pedals", "Throttle"})
    out.push_back(engine::GameObject::Find(name)->transform().localScale());
  return out;
}

TEST_F(PlayerOnLevel1, CannonAndBackShowsEachGroupAtItsRestScaleAndTheKeysStillReachPauseAndCannon) {
  world.Tap("MissionOkBtn");
  // Taken after the briefing is closed and before the first switch to the cannon, as the reference
  // that the return must restore exactly.
  const std::vector<engine::Vector3> rest = GroupScales();
  world.Key(KeyCode::C);
  EXPECT_EQ(game::GameManager::Instance().i, 2);
  world.Key(KeyCode::C);
  EXPECT_EQ(game::GameManager::Instance().i, 1);
  EXPECT_EQ(GroupScales(), rest);
  // Nothing grew over the buttons: a click on pause pauses and leaves the lever where it was.
  world.Tap("PauseBtn");
  EXPECT_TRUE(game::GameManager::Instance().pause);
  // Had the throttle group come back too large, the tap on pause could have landed on the lever
  // and moved it away from neutral.
  EXPECT_EQ(Lever(), 0.35f);
  world.Key(KeyCode::P);
  EXPECT_FALSE(game::GameManager::Instance().pause);
  // A key reaches its control even with another one drawn over it.
  GameObject* throttle = engine::GameObject::Find("Throttle");
  // Blown up to three times its size, the throttle spreads over its neighbours. A tap goes by
  // place on screen, but a key must still reach its own control.
  throttle->transform().SetLocalScale(engine::Vector3(3, 3, 3));
  world.Key(KeyCode::P);
  EXPECT_TRUE(game::GameManager::Instance().pause);
  world.Key(KeyCode::P);
  world.Key(KeyCode::C);
  EXPECT_EQ(game::GameManager::Instance().i, 2);
}

// A shot shakes the aiming camera and the cannon's barrel while it is fired; a moment later both settle
// back square, and the barrel still points where the cannon aims.
TEST_F(PlayerOnLevel1, AShotShakesTheBarrelAndTheCameraThenBothSettle) {
  world.Tap("MissionOkBtn");
  world.Key(KeyCode::C);
  world.StepSeconds(0.5);
  GameObject* barrel = engine::SceneManager::Current()->FindById("barrelShake");
  GameObject* camera = engine::SceneManager::Current()->FindById("cannonShake");
  ASSERT_TRUE(barrel && camera);
  // Measures the angle to the unrotated state in local space, so a rotation of the parent does not
  // count: 0 means that no shake is left on the object itself.
  const auto tilt = [](GameObject* o) {
    return engine::Quaternion::Angle(o->transform().localRotation(), engine::Quaternion::identity());
  };
  EXPECT_EQ(tilt(barrel), 0);
  world.Key(KeyCode::Space);
  // Three frames after the shot the shake must be visible in both objects; at 0.6 seconds more it
  // must be over.
  world.Step(3);
  EXPECT_GT(tilt(barrel), 0.01f);
  EXPECT_GT(tilt(camera), 0.01f);
  world.StepSeconds(0.6);
  EXPECT_FALSE(game::GameManager::Instance().shootcheck);
  // Exactly 0 is expected, not a small remainder: leftovers would add up from shot to shot and
  // turn the barrel away from its aim.
  EXPECT_EQ(tilt(barrel), 0);
  EXPECT_EQ(tilt(camera), 0);
}

TEST_F(PlayerOnLevel1, ResumingWhileAimingKeepsTheSteeringAwayAndBringsTheCameraButtonBack) {
  world.Tap("MissionOkBtn");
  world.Key(KeyCode::C);
  world.Key(KeyCode::P);
  // Find does not return the button while the pause has taken it away, so a null result is the
  // sign that it is gone.
  EXPECT_FALSE(engine::GameObject::Find("CamBtn")) << "the pause takes the camera button away";
  world.Key(KeyCode::P);
  EXPECT_FALSE(game::GameManager::Instance().pause);
  // The steering groups are hidden by a scale of 0 and stay findable, unlike the camera button.
  // Resuming must not bring them back to full size while the player is still aiming.
  EXPECT_EQ(engine::GameObject::Find("SteerLeft")->transform().localScale().x, 0);
  EXPECT_EQ(engine::GameObject::Find("SteerRight")->transform().localScale().x, 0);
  EXPECT_TRUE(engine::GameObject::Find("CamBtn"));
  // The fire button is not covered by a steering pedal: a click at its place lands on it.
  EXPECT_TRUE(app::SceneQuery::Pressable(*engine::GameObject::Find("FireBtn")));
  world.KeyDown(KeyCode::A);
  EXPECT_FALSE(PedalNamed("Left").pressed) << "steering is not on screen while aiming";
  world.KeyUp(KeyCode::A);
}

TEST_F(PlayerOnLevel1, TheCameraButtonSwitchesToTheHighViewAndBack) {
  world.Tap("MissionOkBtn");
  // Looked up by id, which also finds the high camera while it is switched off.
  GameObject* high = engine::SceneManager::Current()->FindById("shipHighCam");
  GameObject* follow = engine::SceneManager::Current()->FindById("mainCam");
  ASSERT_TRUE(high && follow);
  EXPECT_FALSE(high->activeSelf());
  world.Tap("CamBtn");
  EXPECT_TRUE(high->activeSelf());
  EXPECT_FALSE(follow->activeSelf());
  // Pausing and resuming in between must not reset the chosen view: the next tap has to lead back
  // to the following camera instead of choosing the high one again.
  world.Key(KeyCode::P);
  world.Key(KeyCode::P);
  world.Tap("CamBtn");
  EXPECT_FALSE(high->activeSelf());
  EXPECT_TRUE(follow->activeSelf());
  // V is the camera button's key.
  world.Key(KeyCode::V);
  EXPECT_TRUE(high->activeSelf());
  world.Key(KeyCode::V);
  EXPECT_TRUE(follow->activeSelf());
}

TEST_F(PlayerOnLevel1, TheLeverAloneWorksGasAndBrake) {
  world.Tap("MissionOkBtn");
  // One notch up, from 0.35 to 0.45, is enough to press the gas.
  world.Key(KeyCode::W);
  EXPECT_TRUE(PedalNamed("Gas").pressed);
  // Gas and brake are the lever's: no key, replay line or click works them against it.
  controls->Apply({engine::Time::frameCount, "Gas", false, 0, {}});
  // Both replay actions contradict the lever, which stands above neutral, so neither may have an
  // effect.
  controls->Apply({engine::Time::frameCount, "Brake", true, 0, {}});
  EXPECT_TRUE(PedalNamed("Gas").pressed);
  EXPECT_FALSE(PedalNamed("Brake").pressed);
  EXPECT_FALSE(app::SceneQuery::HasButton(*engine::GameObject::Find("Gas")));
  // The first S returns the lever to neutral, the second takes it below, and there the brake
  // replaces the gas.
  world.Key(KeyCode::S);
  world.Key(KeyCode::S);
  EXPECT_TRUE(PedalNamed("Brake").pressed);
  EXPECT_FALSE(PedalNamed("Gas").pressed);
}

TEST_F(PlayerOnLevel1, TheBriefingOpensAtTheStartAndItsOkShowsTheGoalOnTheMap) {
  // The panel is looked up while it is open and the pointer kept, so its state can still be read
  // after OK has closed it.
  GameObject* panel = engine::GameObject::Find("MissionPanel");
  ASSERT_TRUE(panel);
  GameObject* goalMarker = game::GameController::instance->mapicon[0].get();
  ASSERT_TRUE(goalMarker);
  EXPECT_FALSE(goalMarker->activeInHierarchy());
  EXPECT_NE(engine::GameObject::Find("MissionPanelText")
                ->GetComponent<engine::SpriteTextMesh>()
                ->text.find("buoys"),
            std::string::npos)
      << "the briefing tells level 1's task";
  world.Tap("MissionOkBtn");
  EXPECT_FALSE(panel->activeInHierarchy());
  EXPECT_TRUE(goalMarker->activeInHierarchy());
  // Hardly any of the level's time may be gone when the briefing closes.
  EXPECT_GT(game::GameManager::Instance().timer, 129);
}

TEST_F(PlayerOnLevel1, CDuringTheWinCelebrationLeavesTheCameraAlone) {
  world.Tap("MissionOkBtn");
  GameObject* goal = nullptr;
  // Several objects can carry this tag; the goal of level 1 is the one named after the level's
  // number.
  for (GameObject* g : engine::GameObject::FindGameObjectsWithTag("MissionCollider"))
    if (g->name() == "1") goal = g;
  ASSERT_TRUE(goal);
  // Puts the ship straight onto the goal instead of sailing there; the half second that follows
  // gives the game time to notice the arrival.
  Ship().transform().SetPosition(goal->transform().position());
  world.StepSeconds(0.5);
  ASSERT_TRUE(game::GameManager::Instance().gamewin);
  world.Key(KeyCode::C);
  EXPECT_EQ(game::GameManager::Instance().i, 1);
  EXPECT_FALSE(engine::SceneManager::Current()->FindById("cannonCam")->activeSelf());
}

TEST_F(PlayerOnLevel1, TheEngineHumGrowsLouderWithSpeedBeforeAndAfterAiming) {
  world.Tap("MissionOkBtn");
  auto* hum = engine::GameObject::Find("ShipEngine")->GetComponent<engine::AudioSource>();
  // The second round repeats the measurement after a trip to the cannon and back, which must not
  // leave the hum stuck at one volume.
  for (int round = 0; round < 2; ++round) {
    world.StepSeconds(0.5);
    // The reference is taken anew in each round, so the test asks for a rise of more than 0.3, not
    // for a certain volume.
    const float atRest = hum->volume;
    for (int i = 0; i < 3; ++i) world.Key(KeyCode::W);
    world.StepSeconds(4);
    EXPECT_GT(hum->volume, atRest + 0.3f) << "round " << round;
    // Back to neutral before the switch, so that the next round starts again from rest.
    for (int i = 0; i < 3; ++i) world.Key(KeyCode::S);
    world.Key(KeyCode::C);
    world.Key(KeyCode::C);
  }
}

// Half ahead is the first notch above the stop (30 km/h), full ahead the top one (70 km/h).
TEST_F(PlayerOnLevel1, FullAheadIsMoreThanTwiceAsFastAsHalfAhead) {
  world.Tap("MissionOkBtn");
  auto* car = Ship().GetComponent<engine::CarController>();
  world.Key(KeyCode::W);
  world.StepSeconds(4);
  const float half = car->speed();
  // More presses than there are notches left, so the lever surely stands at the top.
  for (int i = 0; i < 5; ++i) world.Key(KeyCode::W);
  EXPECT_EQ(Lever(), 0.75f);
  world.StepSeconds(4);
  EXPECT_GT(half, 25);
  // With the nominal speeds, 70 is above 2 * 30 = 60. The lower bound on half ahead keeps the
  // ratio from passing merely because the ship barely moved at the first notch.
  EXPECT_GT(car->speed(), 2 * half);
}

// Level 2 stands for the levels without a text of their own. No controls are installed, because
// the test reads the panel and presses nothing.
TEST(Briefing, ALevelWithoutABriefingOfItsOwnGetsTheGeneralOne) {
  engine::TestWorld world{game::Register};
  game::GameManager::Instance().i_CurrentLevel = 2;
  game::GameManager::Instance().i_GameMode = 1;
  engine::PlayerPrefs::SetInt("FIRSTTIME", 0);  // a returning player: the level starts with its briefing
  const auto error = world.LoadSceneFile(engine::SourceDir() / "content/scenes/Gameplay.scene.json");
  ASSERT_FALSE(error) << *error;
  world.Step(1);
  const std::string& text =
      engine::GameObject::Find("MissionPanelText")->GetComponent<engine::SpriteTextMesh>()->text;
  // The word buoys belongs to the briefing of level 1, so finding it here would mean that the
  // wrong text was chosen; countdown marks the general one.
  EXPECT_EQ(text.find("buoys"), std::string::npos) << text;
  EXPECT_NE(text.find("countdown"), std::string::npos) << text;
}

}  // namespace

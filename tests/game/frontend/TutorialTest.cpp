/*
 * Tests the tutorial shown before a first level, on objects created in code instead of a loaded
 * scene. TutorialScene builds an ads bridge with a visible banner and then a TutorialScript with
 * all its parts. The stored FIRSTTIME value decides whether the tutorial or the objective panel
 * comes up first. From the tutorial the way leads through skipButtonfunction, StartGame and
 * ActiveGame, and only the last of these shows the level's objects.
 */
#include <algorithm>
#include <optional>

#include "FrontEndFixture.h"
#include "engine/core/GameObject.h"
#include "engine/services/AdNetwork.h"
#include "game/frontend/TutorialScript.h"
#include "game/services/MobAdsNetwork.h"

namespace game::test {
namespace {

constexpr float kDt = 1.0f / 60.0f;

/// A tutorial on objects made in code, with the ads bridge up and its banner on screen.
struct TutorialScene {
  explicit TutorialScene(engine::TestWorld& w) : world(w) {}
  void Build() {
    auto* ads = world.Spawn<MobAdsNetwork>("Ads");
    ads->BannerID = "banner-unit";
    ads->InterstitialIds = {"inter-0"};
    world.Step(1, kDt);
    // The ads bridge is stepped after each call, so the banner is on screen before the tutorial
    // starts. Without it, the check that a later play removes the banner would pass with nothing
    // to remove.
    ads->InitializeAds();
    world.Step(4, kDt);
    ads->showBanner();
    world.Step(4, kDt);
    ASSERT_TRUE(BannerShown()) << "the banner is up before the level";

    auto part = [&](const char* name, bool active) {
      GameObject* o = world.Create(name);
      o->SetActive(active);
      return o;
    };
    GameObject* holder = world.Create("Tutorial");
    // The holder stays inactive while the component is added and its fields are filled. Activating
    // it at the end starts the script with every part in place.
    holder->SetActive(false);
    t = world.Add<TutorialScript>(holder);
    t->TutorialPanel = part("TutorialPanel", false);
    t->SkipButton = part("SkipButton", false);
    t->ReadyPanel = part("ReadyPanel", false);
    t->Objective = part("Objective", false);
    t->BGImage = part("BGImage", false);
    // These four begin active, as opposed to the panels above, so a test can tell that the
    // tutorial switched them off.
    t->ControlsCanvas = part("ControlsCanvas", true);
    t->Gameplay = part("Gameplay", true);
    t->GameplayAllData = part("GameplayAllData", true);
    t->Boat = part("Boat", true);
    holder->SetActive(true);
    world.Step(1, kDt);
  }
  static bool BannerShown() {
    const auto& overlays = engine::AdNetwork::Current()->overlays();
    return std::any_of(overlays.begin(), overlays.end(),
                       [](const engine::AdOverlay& o) { return o.kind() == engine::AdFormat::Banner; });
  }
  // An empty reference counts as off, and activeInHierarchy also covers a part hidden by its
  // parent.
  static bool On(const engine::Ref<GameObject>& o) { return o && o->activeInHierarchy(); }

  engine::TestWorld& world;
  TutorialScript* t = nullptr;
};

// Only a stored 1 (or no value yet) means the tutorial has never run.
TEST(Tutorial, TheStoredFlagDecidesBetweenTheTutorialAndTheObjectivePanel) {
  struct Case {
    std::optional<int> stored;
    bool tutorial;
  };
  const Case cases[] = {{std::nullopt, true}, {1, true}, {0, false}, {7, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored ? std::to_string(*c.stored) : "absent");
    engine::TestWorld world{Register};
    if (c.stored) engine::PlayerPrefs::SetInt("FIRSTTIME", *c.stored);
    TutorialScene scene(world);
    scene.Build();
    const TutorialScript* t = scene.t;
    const auto On = TutorialScene::On;
    EXPECT_EQ(On(t->TutorialPanel), c.tutorial);
    EXPECT_EQ(On(t->BGImage), c.tutorial);
    EXPECT_EQ(On(t->Objective), !c.tutorial);
    for (const auto* hidden : {&t->ControlsCanvas, &t->Gameplay, &t->GameplayAllData, &t->Boat})
      EXPECT_EQ(On(*hidden), !c.tutorial);
    // The banner stays up behind the tutorial; a later play takes it away at once.
    EXPECT_EQ(TutorialScene::BannerShown(), c.tutorial);
    EXPECT_EQ(engine::Time::timeScale, 1) << "game time runs behind the tutorial";
    // A run of the tutorial turns the flag to 0, so the next play goes to the objective panel.
    // Other values are left alone: a stored 7 is still 7.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("FIRSTTIME", 1), c.tutorial ? 0 : *c.stored);
  }
}

TEST(Tutorial, TheSkipButtonWaitsFourSecondsOfGameTimeAndThePanelsFollowInTurn) {
  engine::TestWorld world{Register};
  TutorialScene scene(world);
  scene.Build();
  TutorialScript* t = scene.t;
  const auto On = TutorialScene::On;
  // The steps close in on the four seconds: still hidden after 3.9 seconds and the single frame
  // from Build, visible after another 0.2.
  world.StepSeconds(3.9, kDt);
  EXPECT_FALSE(On(t->SkipButton));
  world.StepSeconds(0.2, kDt);
  EXPECT_TRUE(On(t->SkipButton));
  // The calls stand in for the buttons and must come in this order, each closing the panel that
  // the one before it opened.
  t->skipButtonfunction();
  EXPECT_FALSE(On(t->TutorialPanel));
  EXPECT_FALSE(On(t->SkipButton));
  EXPECT_TRUE(On(t->ReadyPanel));
  t->StartGame();
  EXPECT_FALSE(On(t->ReadyPanel));
  EXPECT_TRUE(On(t->Objective));
  EXPECT_FALSE(On(t->Boat)) << "only the objective panel's button lets the level go";
  t->ActiveGame();
  EXPECT_FALSE(On(t->Objective));
  EXPECT_FALSE(On(t->BGImage));
  for (const auto* shown : {&t->ControlsCanvas, &t->Gameplay, &t->GameplayAllData, &t->Boat})
    EXPECT_TRUE(On(*shown));
}

}  // namespace
}  // namespace game::test

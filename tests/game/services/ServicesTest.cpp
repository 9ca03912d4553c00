/*
 * Drives the analytics and advert components against the engine's simulated services and checks
 * what reaches them. Analytics events are read back from the file the world writes, while advert
 * behaviour is read from the network's list of requests, its overlays and the log. Advert work is
 * asynchronous, so tests call the bridge and then step frames for initialisation, loads and closes
 * to take effect. The bridge keeps one shared instance, which the later tests hold against a
 * duplicate and a scene change.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/Screen.h"
#include "engine/services/AdNetwork.h"
#include "engine/services/Analytics.h"
#include "engine/services/InterstitialAd.h"
#include "engine/services/RewardedAd.h"
#include "engine/testing/TestWorld.h"
#include "game/register.h"
#include "game/services/AnalyticsBridge.h"
#include "game/services/MobAdsNetwork.h"
#include "game/services/ReportEvents.h"

namespace game {
namespace {

using engine::AdFormat;
using engine::AdNetwork;
using engine::TestWorld;

// Reads the world's analytics file, one JSON object to a line, in the order written. If the file
// cannot be opened the result is empty, and a malformed line makes the parser throw, failing the
// test.
std::vector<nlohmann::json> AnalyticsLines(const TestWorld& world) {
  std::vector<nlohmann::json> out;
  std::ifstream in(world.dataDir() / "analytics.jsonl");
  for (std::string line; std::getline(in, line);) out.push_back(nlohmann::json::parse(line));
  return out;
}

// The scene's enumerator name becomes the event and the second enumerator's name the parameter
// key. The two-argument form has no value to give and sends "None".
TEST(AnalyticsBridge, EventsCarryTheEnumeratorNamesAndTheirValue) {
  TestWorld world(Register);
  AnalyticsBridge::EventReport(analyticsScenes::GamePlay, analyticsGameEvents::TimeOver);
  AnalyticsBridge::EventReport(analyticsScenes::LevelsSelection, analyticsGameEvents::LevelsSelected,
                               "Selected Level = 4");
  AnalyticsBridge::EventReportAds(analyticsScenes::GamePlay, analyticsAdsEvents::Interstitial, "Pause");
  const auto lines = AnalyticsLines(world);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0]["event"], "GamePlay");
  EXPECT_EQ(lines[0]["params"], (nlohmann::json{{"TimeOver", "None"}}));
  EXPECT_EQ(lines[1]["event"], "LevelsSelection");
  EXPECT_EQ(lines[1]["params"], (nlohmann::json{{"LevelsSelected", "Selected Level = 4"}}));
  EXPECT_EQ(lines[2]["params"], (nlohmann::json{{"Interstitial", "Pause"}}));
  // The three-argument forms say how the service starts; the two-argument one does not.
  int startupLines = 0;
  for (const auto& l : world.log()) startupLines += l.find("Initialize on Startup") != std::string::npos;
  // Three events are sent but only two through three-argument calls, hence two lines.
  EXPECT_EQ(startupLines, 2);
}

// LevelClicked both reports its level and remembers it: the later PauseClicked takes no argument
// yet sends the same 7. PlayClicked does not use the remembered level.
TEST(ReportEvents, ButtonsReportTheLevelTheyWereGiven) {
  TestWorld world(Register);
  auto* report = world.Spawn<ReportEvents>("reports");
  report->LevelClicked(7);
  report->PauseClicked();
  report->PlayClicked();
  const auto lines = AnalyticsLines(world);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0]["params"], (nlohmann::json{{"LevelsSelected", "7"}}));
  EXPECT_EQ(lines[1]["params"], (nlohmann::json{{"PauseClicked", "7"}}));
  EXPECT_EQ(lines[2]["event"], "MainMenu");
  EXPECT_EQ(lines[2]["params"], (nlohmann::json{{"PlayButtonClicked", "None"}}));
}

class AdsBridge : public ::testing::Test {
 protected:
  // Fields are filled in after the spawn but before the first step, which is when the bridge's
  // start-up reads them. A test may still change them in between, as the empty package name test
  // does.
  MobAdsNetwork* MakeBridge(const std::string& name = "Ads") {
    auto* ads = world.Spawn<MobAdsNetwork>(name);
    ads->BannerID = "banner-unit";
    ads->RewardedVideoId = "rewarded-unit";
    ads->PackageName = "com.example.riverbound";
    ads->InterstitialIds = {"inter-0", "inter-1", "inter-2"};
    return ads;
  }
  AdNetwork& network() { return *AdNetwork::Current(); }
  /// The ad units of the interstitial loads requested so far, in order.
  std::vector<std::string> InterstitialRequests() {
    std::vector<std::string> out;
    for (const auto& r : network().requests())
      if (r.format == AdFormat::Interstitial) out.push_back(r.adUnitId);
    return out;
  }
  // A failed ASSERT in a helper returns only from the helper, so the calling test would carry on.
  // The four steps give the simulated network time to answer.
  void Initialise(MobAdsNetwork* ads) {
    ads->InitializeAds();
    world.Step(4);
    ASSERT_TRUE(ads->initialized);
  }
  TestWorld world{Register};
};

// The counter at -1 marks that no interstitial id has been picked yet; initialisation moves it to
// 0.
TEST_F(AdsBridge, ShowAndHideBeforeInitialisationDoNothing) {
  MobAdsNetwork* ads = MakeBridge();
  world.Step();
  ads->showBanner();
  ads->HideBanner();
  ads->ShowInterstitial();
  world.Step(3);
  EXPECT_FALSE(ads->initialized);
  EXPECT_TRUE(network().requests().empty());
  EXPECT_TRUE(network().overlays().empty());
  EXPECT_EQ(ads->interstitialCounter, -1);
}

TEST_F(AdsBridge, InitialisationLoadsBannerFirstInterstitialAndRewardedAd) {
  MobAdsNetwork* ads = MakeBridge();
  world.Step();
  Initialise(ads);
  EXPECT_EQ(ads->interstitialCounter, 0);
  // Only the first id is requested. The others wait until an advert closes or fails to load.
  EXPECT_EQ(InterstitialRequests(), (std::vector<std::string>{"inter-0"}));
  bool banner = false, rewarded = false;
  for (const auto& r : network().requests()) {
    banner |= r.format == AdFormat::Banner && r.adUnitId == "banner-unit";
    rewarded |= r.format == AdFormat::Rewarded && r.adUnitId == "rewarded-unit";
  }
  EXPECT_TRUE(banner);
  EXPECT_TRUE(rewarded);
  EXPECT_TRUE(network().appPauseOnBackground());
  ads->InitializeAds();  // initialised already: nothing new
  world.Step(3);
  EXPECT_EQ(InterstitialRequests().size(), 1u);
}

// Traces the rotation through a close, a failed load and the wrap from the last id to the first.
TEST_F(AdsBridge, InterstitialsRotateAfterEachCloseAndEachFailure) {
  MobAdsNetwork* ads = MakeBridge();
  world.Step();
  Initialise(ads);
  // Shown and closed: the next id.
  ads->ShowInterstitial();
  world.Step(2);
  ASSERT_NE(network().fullScreenOverlay(), nullptr);
  network().fullScreenOverlay()->Close();
  world.Step(4);
  // A failed load moves on the same way.
  engine::AdNetworkSettings failing = network().settings();
  // Set once inter-1 is loaded, so that advert can still be shown; it is the load of inter-2,
  // asked for when inter-1 closes, that fails.
  failing.failureRate = 1;
  network().SetSettings(failing);
  ads->ShowInterstitial();
  world.Step(2);
  network().fullScreenOverlay()->Close();
  world.Step(3);
  engine::AdNetworkSettings working = failing;
  working.failureRate = 0;
  network().SetSettings(working);
  world.Step(3);
  const auto requests = InterstitialRequests();
  // At least four, since loads may go on failing and rotating until the working settings are back.
  // Only the first four are compared.
  ASSERT_GE(requests.size(), 4u);
  EXPECT_EQ(std::vector<std::string>(requests.begin(), requests.begin() + 4),
            (std::vector<std::string>{"inter-0", "inter-1", "inter-2", "inter-0"}));
}

TEST_F(AdsBridge, ClosingTheInterstitialOnScreenByItsMarkMovesTheRotationOn) {
  MobAdsNetwork* ads = MakeBridge();
  world.Step();
  Initialise(ads);
  ads->ShowInterstitial();
  world.Step(2);
  const engine::AdOverlay* advert = network().fullScreenOverlay();
  ASSERT_NE(advert, nullptr);
  const engine::Rect mark = advert->closeMark();
  // The mark's y and the pointer's y are measured from opposite edges of the screen, so it is
  // flipped by the screen height.
  const float y = static_cast<float>(engine::Screen::height()) - mark.center().y;
  world.PressAt(mark.center().x, y);
  world.ReleaseAt(mark.center().x, y);
  world.Step(3);
  EXPECT_EQ(network().fullScreenOverlay(), nullptr);
  EXPECT_TRUE(world.Logged("HandleInterstitialClosed event received"));
  EXPECT_EQ(InterstitialRequests(), (std::vector<std::string>{"inter-0", "inter-1"}));
}

// An empty stored value means the preference was never written. Only a stored 1 grants consent; 0,
// 7 and no value all refuse it, and the npa extra is expected exactly when consent is refused.
struct ConsentCase {
  std::optional<int> stored;
  bool mediationConsent;
  bool npa;
};

TEST(AdsBridgeConsent, DecidesMediationAndTheNonPersonalisedExtra) {
  const ConsentCase cases[] = {
      {std::nullopt, false, true}, {0, false, true}, {1, true, false}, {7, false, true}};
  for (const auto& c : cases) {
    // A new world for each case, so that neither the stored preference nor the bridge of one case
    // reaches the next.
    TestWorld fresh(Register);
    // Must be written before InitializeAds, whose outcome depends on it.
    if (c.stored) engine::PlayerPrefs::SetInt("ConsentSet", *c.stored);
    auto* ads = fresh.Spawn<MobAdsNetwork>("Ads");
    ads->InterstitialIds = {"inter-0"};
    fresh.Step();
    ads->InitializeAds();
    fresh.Step(4);
    AdNetwork& net = *AdNetwork::Current();
    EXPECT_EQ(net.mediationConsent(), c.mediationConsent) << (c.stored ? *c.stored : -1);
    // Without a request the loop below would check nothing and pass.
    ASSERT_FALSE(net.requests().empty());
    for (const auto& r : net.requests()) {
      EXPECT_TRUE(r.request.HasKeyword("game"));
      // The extra comes back as a pointer, null when the request does not carry it.
      const std::string* npa = r.request.Extra("npa");
      EXPECT_EQ(npa != nullptr, c.npa) << (c.stored ? *c.stored : -1);
      if (npa) {
        EXPECT_EQ(*npa, "1");
      }
    }
  }
}

// Covers two ways of not being ready: no rewarded ad exists at all, and one is requested but still
// loading. The counters run on through both, so the second call must raise fail from 1 to 2.
TEST_F(AdsBridge, RewardedAdNotReadyCallsOnlyTheFailureOnce) {
  MobAdsNetwork* ads = MakeBridge();
  world.Step();
  int success = 0, fail = 0;
  ads->ShowRewardedAd([&] { ++success; }, [&] { ++fail; });  // no rewarded ad at all yet
  EXPECT_EQ(fail, 1);
  engine::AdNetworkSettings slow = network().settings();
  // With 50 frames of latency, 55 steps are enough for initialisation but too few for the load
  // that follows it, which would need about 100.
  slow.latencyFrames = 50;
  network().SetSettings(slow);
  ads->InitializeAds();
  world.Step(55);  // initialised, the rewarded ad still loading
  ASSERT_TRUE(ads->initialized);
  ads->ShowRewardedAd([&] { ++success; }, [&] { ++fail; });
  EXPECT_EQ(fail, 2);
  EXPECT_EQ(success, 0);
  EXPECT_TRUE(world.Logged("Rewarded ad is not ready yet"));
}

TEST_F(AdsBridge, ASecondBridgeDestroysItselfAndTheFirstKeepsItsAdverts) {
  MobAdsNetwork* first = MakeBridge("Ads");
  world.Step();
  Initialise(first);
  // A Ref turns false once its object is destroyed, so it can be tested after the step where a raw
  // pointer would dangle.
  engine::Ref<engine::GameObject> second(&MakeBridge("Ads again")->gameObject());
  world.Step();
  EXPECT_FALSE(second);
  EXPECT_EQ(MobAdsNetwork::instance, first);
  // The duplicate's destruction must not drop the static interstitial that the first bridge
  // loaded.
  EXPECT_NE(MobAdsNetwork::interstitial, nullptr);
  world.engine().RunScene(world.engine().NewScene("Gameplay", 2));
  EXPECT_EQ(MobAdsNetwork::instance, first) << "the bridge survives scene loads";
}

TEST_F(AdsBridge, AnEmptyPackageNameIsReportedAtStart) {
  MobAdsNetwork* ads = MakeBridge();
  ads->PackageName.clear();
  world.Step();
  EXPECT_TRUE(world.Logged("error: Enter a valid package name in inspector view!"));
}

}  // namespace
}  // namespace game

/*
 * Drives the advert types against the simulated network of a TestWorld and checks which events
 * arrive and in which frame. Settings go in first, then a test loads or shows adverts and steps
 * the world; answers come in a later frame, so nothing is heard until a step. Recorder turns
 * events into "frame:tag what" lines, which lets a whole run be compared as one list. What is on
 * screen is read separately, from the overlay list and the network's full-screen overlay, and can
 * change before the matching event is reported.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/platform/Screen.h"
#include "engine/services/AdNetwork.h"
#include "engine/services/BannerView.h"
#include "engine/services/InterstitialAd.h"
#include "engine/services/MobileAds.h"
#include "engine/services/RewardedAd.h"
#include "engine/testing/TestWorld.h"

namespace engine {
namespace {

// The network belongs to the world's engine, so the reference must not be kept longer than the
// world.
AdNetwork& Network(TestWorld& world) {
  return *world.engine().GetSubsystem<AdNetwork>();
}

// Every event an advert reports, with the frame it arrived in: "frame:event".
struct Recorder {
  std::vector<std::string> lines;
  // The handlers hold this recorder's address, so it must not move or go away while an advert can
  // still report to it.
  void Hear(AdBase& ad, const std::string& tag) {
    // Copied into each handler along with its tag. The frame number is read when the event fires,
    // not when the handler is attached.
    auto note = [this, tag](const std::string& what) {
      lines.push_back(std::to_string(Time::frameCount) + ":" + tag + " " + what);
    };
    ad.OnAdLoaded += [note] { note("loaded"); };
    ad.OnAdFailedToLoad += [note](const AdError& e) { note("failed " + e.message); };
    ad.OnAdOpening += [note] { note("opening"); };
    ad.OnAdClosed += [note] { note("closed"); };
    ad.OnAdLeavingApplication += [note] { note("leaving"); };
    // The cast gives null for banners and interstitials, which have neither of these two events.
    if (auto* r = dynamic_cast<RewardedAd*>(&ad)) {
      // The cast to int makes an amount of 50 print as "50" instead of with six decimals.
      r->OnUserEarnedReward +=
          [note](const Reward& w) { note("reward " + w.type + " " + std::to_string(int(w.amount))); };
      r->OnAdFailedToShow += [note](const AdError& e) { note("failed to show " + e.message); };
    }
  }
};

// Loads one interstitial after another as each answer arrives, the way the game keeps one loaded, and
// returns what happened.
std::vector<std::string> LoadInTurn(const AdNetworkSettings& settings, int loads) {
  // A new world for each call, so two runs with the same seed start from the same state.
  TestWorld world;
  Network(world).SetSettings(settings);
  Recorder rec;
  // Holds the adverts until the function ends, since each one is answered frames after it was
  // requested.
  std::vector<std::unique_ptr<InterstitialAd>> ads;
  int requested = 0;
  // A named std::function because the handlers call it again. Each answer, good or bad, starts the
  // next load until the requested count is reached.
  std::function<void()> next = [&] {
    if (requested == loads) return;
    auto ad = std::make_unique<InterstitialAd>("unit-" + std::to_string(requested++));
    rec.Hear(*ad, ad->adUnitId());
    ad->OnAdLoaded += [&] { next(); };
    ad->OnAdFailedToLoad += [&](const AdError&) { next(); };
    ad->LoadAd(AdRequest().AddKeyword("game"));
    ads.push_back(std::move(ad));
  };
  // Moves to frame 1, the frame the first request is made in.
  world.Step();
  next();
  // Enough frames for the whole chain with some to spare: 3 loads at latency 3 give 3 * 4 + 2 = 14
  // steps, ending in frame 15, while the last answer is due in frame 10.
  world.Step(loads * (settings.latencyFrames + 1) + 2);
  return rec.lines;
}

TEST(Ads, LoadsAnswerAfterTheLatencyWithFillsAndFailuresFromTheSeed) {
  AdNetworkSettings full;
  full.latencyFrames = 3;
  EXPECT_EQ(LoadInTurn(full, 3),
            (std::vector<std::string>{"4:unit-0 loaded", "7:unit-1 loaded", "10:unit-2 loaded"}))
      << "requested in frame 1, answered three frames later, each load after the last answer";

  AdNetworkSettings empty;
  empty.fillRate = 0;
  // Latency is left at its default here; the expected lines put each answer one frame after its
  // request.
  EXPECT_EQ(LoadInTurn(empty, 2),
            (std::vector<std::string>{"2:unit-0 failed No fill", "3:unit-1 failed No fill"}));
  AdNetworkSettings down;
  down.failureRate = 1;
  EXPECT_EQ(LoadInTurn(down, 1), (std::vector<std::string>{"2:unit-0 failed Network error"}));

  AdNetworkSettings patchy;
  patchy.fillRate = 0.5f;
  patchy.failureRate = 0.2f;
  patchy.seed = 42;
  // 24 loads at these rates are enough for this seed to produce all three outcomes, which the
  // counts below require.
  const auto first = LoadInTurn(patchy, 24);
  EXPECT_EQ(LoadInTurn(patchy, 24), first) << "the same seed gives the same run";
  int loaded = 0, noFill = 0, errors = 0;
  for (const auto& l : first) {
    loaded += l.ends_with("loaded");
    noFill += l.ends_with("No fill");
    errors += l.ends_with("Network error");
  }
  // One line per load: the three outcomes together must account for all 24.
  EXPECT_EQ(loaded + noFill + errors, 24);
  EXPECT_GT(loaded, 0);
  EXPECT_GT(noFill, 0);
  EXPECT_GT(errors, 0);
  patchy.seed = 43;
  EXPECT_NE(LoadInTurn(patchy, 24), first);
}

TEST(Ads, InitializeCompletesInALaterFrameOncePerCall) {
  TestWorld world;
  AdNetworkSettings slow;
  slow.latencyFrames = 2;
  slow.latencySeconds = 0.5f;
  // Both waits must be over, the two frames and the half second.
  Network(world).SetSettings(slow);
  world.Step();
  std::vector<int64_t> completed;
  MobileAds::Initialize([&](const InitializationStatus& s) {
    EXPECT_TRUE(s.ready);
    completed.push_back(Time::frameCount);
  });
  MobileAds::Initialize([&](const InitializationStatus&) { completed.push_back(Time::frameCount); });
  // Reaches frame 3 with 0.2 s gone since the calls.
  world.Step(2, 0.1f);
  EXPECT_TRUE(completed.empty()) << "the frames have passed but not the half second";
  world.Step(4, 0.1f);
  // At 0.1 s a frame, the fifth step after frame 1 completes the half second, so both callbacks
  // run in frame 6. Two calls are answered separately, not merged.
  EXPECT_EQ(completed, (std::vector<int64_t>{6, 6}));
  EXPECT_EQ(Network(world).initializeCalls(), 2);
}

TEST(Ads, RequestsKeepTheirKeywordsAndExtras) {
  TestWorld world;
  BannerView banner("banner-unit", AdSize::SmartBanner(), AdPosition::Top);
  InterstitialAd interstitial("inter-unit");
  banner.LoadAd(AdRequest().AddKeyword("game").AddExtra("npa", "1"));
  interstitial.LoadAd(AdRequest().AddKeyword("game"));
  // Read without a step: requests are recorded when LoadAd is called, not when they are answered.
  const auto& requests = Network(world).requests();
  ASSERT_EQ(requests.size(), 2u);
  EXPECT_EQ(requests[0].format, AdFormat::Banner);
  EXPECT_EQ(requests[0].adUnitId, "banner-unit");
  EXPECT_TRUE(requests[0].request.HasKeyword("game"));
  ASSERT_NE(requests[0].request.Extra("npa"), nullptr);
  EXPECT_EQ(*requests[0].request.Extra("npa"), "1");
  // Extra gives a null pointer for a key that was not set, and the banner's extra must not leak
  // into the other request.
  EXPECT_EQ(requests[1].request.Extra("npa"), nullptr);
}

TEST(Ads, BannerIsAStripAtTheTopOnceLoadedUntilHiddenOrDestroyed) {
  TestWorld world;
  Screen::SetResolution(1280, 720, false);
  BannerView banner("banner-unit", AdSize::SmartBanner(), AdPosition::Top);
  Recorder rec;
  rec.Hear(banner, "banner");
  banner.LoadAd(AdRequest());
  // Nothing is on screen until the load is answered in the next frame.
  EXPECT_TRUE(MobileAds::overlays().empty());
  world.Step();
  ASSERT_EQ(MobileAds::overlays().size(), 1u);
  EXPECT_EQ(MobileAds::overlays()[0].kind(), AdFormat::Banner);
  EXPECT_EQ(MobileAds::overlays()[0].rect(), Rect(0, 0, 1280, 50));
  // Hiding keeps the loaded advert, so Show brings it back without another load.
  banner.Hide();
  EXPECT_TRUE(MobileAds::overlays().empty());
  banner.Show();
  ASSERT_EQ(MobileAds::overlays().size(), 1u);
  // Destroy follows the click with no step between, so whatever the click set off must not be
  // reported in the frames after.
  MobileAds::overlays()[0].Click();
  banner.Destroy();
  EXPECT_TRUE(MobileAds::overlays().empty());
  world.Step(3);
  EXPECT_EQ(rec.lines, (std::vector<std::string>{"1:banner loaded"}))
      << "a destroyed banner reports nothing more";
}

// The player resizes the window while adverts are up: from the next frame on, the banners sit at the new
// edges with the new screen's height and a full-screen advert covers the whole new screen.
TEST(Ads, AdvertsOnScreenFollowAResizedWindow) {
  TestWorld world;
  Screen::SetResolution(1280, 720, false);
  BannerView top("top-unit", AdSize::SmartBanner(), AdPosition::Top);
  BannerView corner("corner-unit", AdSize{320, 50, false}, AdPosition::BottomRight);
  InterstitialAd inter("inter-unit");
  top.LoadAd(AdRequest());
  corner.LoadAd(AdRequest());
  inter.LoadAd(AdRequest());
  world.Step();
  inter.Show();
  world.Step();
  ASSERT_EQ(MobileAds::overlays().size(), 3u);
  struct Case {
    int width, height;
    Rect top, corner;
  };
  // Rectangles are x, y, width, height with y measured from the top. At 1600 x 900 the corner
  // banner sits at 1600 - 320 = 1280 and 900 - 50 = 850. The top banner's height changes with the
  // screen's: 32 at 400, 50 at 720 and 90 at 900. The last case returns to the starting size.
  const Case cases[] = {
      {1600, 900, {0, 0, 1600, 90}, {1280, 850, 320, 50}},
      {1000, 400, {0, 0, 1000, 32}, {680, 350, 320, 50}},
      {1280, 720, {0, 0, 1280, 50}, {960, 670, 320, 50}},
  };
  for (const Case& c : cases) {
    Screen::ReportSize(c.width, c.height);  // the window's own resize, not a request by the game
    world.Step();
    const auto& overlays = MobileAds::overlays();
    ASSERT_EQ(overlays.size(), 3u);
    // The overlays come in the order the banners were loaded; the third one, the interstitial, is
    // checked through fullScreenOverlay.
    EXPECT_EQ(overlays[0].rect(), c.top) << c.width << " x " << c.height;
    EXPECT_EQ(overlays[1].rect(), c.corner) << c.width << " x " << c.height;
    ASSERT_NE(Network(world).fullScreenOverlay(), nullptr);
    EXPECT_EQ(Network(world).fullScreenOverlay()->rect(),
              Rect(0, 0, static_cast<float>(c.width), static_cast<float>(c.height)));
  }
}

TEST(Ads, InterstitialShowsOnlyWhenLoadedAndIsUsedUpByClosing) {
  TestWorld world;
  InterstitialAd ad("inter-unit");
  Recorder rec;
  rec.Hear(ad, "inter");
  // Showing before a load is logged and has no other effect, so the later load still works.
  ad.Show();
  EXPECT_TRUE(world.Logged("is not loaded"));
  EXPECT_TRUE(MobileAds::overlays().empty());
  ad.LoadAd(AdRequest());
  world.Step();
  ASSERT_TRUE(ad.IsLoaded());
  // Game time stands still from here on, yet frames still deliver the advert's events.
  Time::timeScale = 0;
  ad.Show();
  ASSERT_NE(Network(world).fullScreenOverlay(), nullptr);
  EXPECT_EQ(Network(world).fullScreenOverlay()->rect(), Rect(0, 0, 1280, 720));
  // Showing uses up the load at once, while the overlay is still up.
  EXPECT_FALSE(ad.IsLoaded());
  world.Step(5);
  EXPECT_NE(Network(world).fullScreenOverlay(), nullptr) << "stays until closed, game time or not";
  Network(world).fullScreenOverlay()->Close();
  // The overlay goes as soon as Close is called, in frame 6; the closed event follows in frame 7.
  EXPECT_EQ(Network(world).fullScreenOverlay(), nullptr);
  world.Step();
  EXPECT_EQ(rec.lines, (std::vector<std::string>{"1:inter loaded", "2:inter opening", "7:inter closed"}));
  ad.Show();
  EXPECT_EQ(Network(world).fullScreenOverlay(), nullptr) << "a closed interstitial needs a new load";
}

TEST(Ads, RewardedPaysAfterItsTimeOrReportsThatItCouldNotShow) {
  TestWorld world;
  AdNetworkSettings s;
  s.rewardedSeconds = 1;
  s.rewardType = "coins";
  s.rewardAmount = 50;
  s.autoCloseSeconds = 0.5f;
  Network(world).SetSettings(s);
  RewardedAd ad("rewarded-unit");
  Recorder rec;
  rec.Hear(ad, "rewarded");
  // Unlike an interstitial, a rewarded advert reports a failed show as an event, and that too
  // arrives in the next frame.
  ad.Show();
  world.Step();
  EXPECT_EQ(rec.lines,
            (std::vector<std::string>{"1:rewarded failed to show The advert is not ready to be shown"}));
  rec.lines.clear();

  ad.LoadAd(AdRequest());
  world.Step();
  ad.Show();
  Time::timeScale = 0;  // the pause menu freezes the game, not the advert
  // Ten steps of 0.05 s are half of the one second needed. The time counted is the step's own, not
  // the scaled game time.
  world.Step(10, 0.05f);
  EXPECT_FALSE(Network(world).fullScreenOverlay()->rewarded());
  // 21 steps since Show make 1.05 s, past the payment but well short of the automatic close.
  world.Step(11, 0.05f);
  ASSERT_NE(Network(world).fullScreenOverlay(), nullptr);
  EXPECT_TRUE(Network(world).fullScreenOverlay()->rewarded());
  // Twelve more steps are 0.6 s, enough for the 0.5 s wait after the reward: paid in frame 23,
  // closed ten steps later in frame 33.
  world.Step(12, 0.05f);
  EXPECT_EQ(Network(world).fullScreenOverlay(), nullptr) << "closed by itself half a second after paying";
  world.Step();
  EXPECT_EQ(rec.lines, (std::vector<std::string>{"2:rewarded loaded", "3:rewarded opening",
                                                 "23:rewarded reward coins 50", "33:rewarded closed"}));
}

TEST(Ads, ClosingARewardedAdvertEarlyPaysNothing) {
  TestWorld world;
  RewardedAd ad("rewarded-unit");
  Recorder rec;
  rec.Hear(ad, "rewarded");
  ad.LoadAd(AdRequest());
  world.Step();
  ad.Show();
  world.Step(30);
  Network(world).fullScreenOverlay()->Close();
  // Waits long after the close, so that a reward still on its way would be caught.
  world.StepSeconds(10);
  // The trailing space matters: the tag "rewarded" contains "reward" but not "reward ".
  for (const auto& l : rec.lines) EXPECT_EQ(l.find("reward "), std::string::npos) << l;
  EXPECT_TRUE(rec.lines.back().ends_with("closed"));
}

TEST(Ads, AnAdvertThatOutlivesItsEngineDoesNothing) {
  std::unique_ptr<InterstitialAd> kept;
  {
    TestWorld world;
    kept = std::make_unique<InterstitialAd>("inter-unit");
    // The request is still unanswered when the world goes away at the end of this block.
    kept->LoadAd(AdRequest());
  }
  TestWorld next;
  bool heard = false;
  kept->OnAdLoaded += [&] { heard = true; };
  // The advert stays tied to the engine it was made under, so these calls must not reach the new
  // world's network.
  kept->LoadAd(AdRequest());
  kept->Show();
  next.Step(3);
  EXPECT_FALSE(heard);
  EXPECT_TRUE(Network(next).requests().empty());
  // Destroyed explicitly while the second world is alive. Left to the end of the scope, it would
  // outlast that world too, because it was declared first.
  kept.reset();
}

TEST(Ads, AHandlerMayDestroyAnAdvertWhoseEventIsDueInTheSameFrame) {
  TestWorld world;
  auto first = std::make_unique<InterstitialAd>("a");
  auto second = std::make_unique<InterstitialAd>("b");
  bool secondHeard = false;
  // Both loads are due in frame 1. The first handler destroys the second advert, whose pending
  // event must then be dropped instead of reaching a dead object.
  first->OnAdLoaded += [&] { second.reset(); };
  second->OnAdLoaded += [&] { secondHeard = true; };
  first->LoadAd(AdRequest());
  second->LoadAd(AdRequest());
  world.Step();
  EXPECT_FALSE(secondHeard);
  EXPECT_EQ(second, nullptr);
}

}  // namespace
}  // namespace engine

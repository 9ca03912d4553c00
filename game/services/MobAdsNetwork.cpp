/*
 * Owns the game's banner, interstitial and rewarded adverts and keeps the latter two reloading.
 * Awake claims the singleton, and InitializeAds starts the service, whose completion callback
 * loads the kinds of advert that are switched on. Interstitial and rewarded handlers then replace
 * their advert after it closes or fails. A replaced advert is parked in a retired list until the
 * next Update, because the replacement often happens inside one of that advert's own events.
 */
#include "game/services/MobAdsNetwork.h"

#include "engine/core/GameObject.h"
#include "engine/core/Singletons.h"
#include "engine/platform/Application.h"
#include "engine/platform/Debug.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/services/BannerView.h"
#include "engine/services/InterstitialAd.h"
#include "engine/services/MobileAds.h"
#include "engine/services/RewardedAd.h"

namespace game {

using engine::Debug;

// The adverts are static, so the static Discard can release them without an instance.
std::unique_ptr<engine::BannerView> MobAdsNetwork::bannerView;
std::unique_ptr<engine::InterstitialAd> MobAdsNetwork::interstitial;
std::unique_ptr<engine::RewardedAd> MobAdsNetwork::rewardedAd;
std::vector<std::unique_ptr<engine::AdBase>> MobAdsNetwork::retired_;

// Moves ownership into the retired list and leaves the given pointer null, ready for a new advert.
// A null pointer adds nothing.
template <typename Ad>
void MobAdsNetwork::Retire(std::unique_ptr<Ad>& ad) {
  if (ad) retired_.push_back(std::move(ad));
}

// By the next frame's update the handler that retired an advert has returned, so the object can be
// freed here.
void MobAdsNetwork::Update() {
  if (!retired_.empty()) retired_.clear();
}

void MobAdsNetwork::Discard() {
  instance = nullptr;
  bannerView.reset();
  interstitial.reset();
  rewardedAd.reset();
  retired_.clear();
}

void MobAdsNetwork::Awake() {
  engine::Singletons::OnReset(&MobAdsNetwork::Discard);
  if (instance && instance != this) {
    // Start reads this flag, so a rejected copy skips the package name check.
    duplicate_ = true;
    engine::Destroy(&gameObject());
    return;
  }
  engine::DontDestroyOnLoad(&gameObject());
  instance = this;
}

void MobAdsNetwork::Start() {
  if (duplicate_ || instance->initialized) return;
  if (PackageName.empty())
    Debug::LogError("Enter a valid package name in inspector view!");
  else
    Debug::Log("Package Name IS :" + PackageName);
}

void MobAdsNetwork::OnDestroy() {
  // A rejected duplicate is destroyed too; without this test it would tear down the adverts of the
  // live bridge.
  if (instance != this) return;
  // The adverts belong to the bridge; their handlers point at it.
  Discard();
}

void MobAdsNetwork::InitializeAds() {
  if (initialized) return;
  // Only a stored value of 1 counts as consent; a missing key or another number means none.
  const bool consent =
      engine::PlayerPrefs::HasKey("ConsentSet") && engine::PlayerPrefs::GetInt("ConsentSet") == 1;
  engine::MobileAds::SetMediationConsent(consent);
  engine::Ref<MobAdsNetwork> self(this);
  // Loading waits for this callback, which goes through a Ref because the bridge may be gone by
  // the time it runs.
  engine::MobileAds::Initialize([self](const engine::InitializationStatus&) {
    MobAdsNetwork* bridge = self.get();
    if (!bridge) return;
    bridge->initialized = true;
    if (bridge->intersitialUsed) bridge->LoadInterstitial(0);
    if (bridge->bannerUsed) bridge->loadBanner();
    if (bridge->rewardedAdUsed) bridge->CreateAndLoadRewardedAd();
    // Matches the id 0 requested above, so the next rotation moves on to index 1.
    bridge->interstitialCounter = 0;
    engine::MobileAds::SetAppPauseOnBackground(true);
  });
}

engine::AdRequest MobAdsNetwork::CreateAdRequest() {
  const int consent = engine::PlayerPrefs::GetInt("ConsentSet", 0);
  engine::AdRequest request;
  request.AddKeyword("game");
  // A missing choice reads as 0, so the extra is sent until consent has been stored as 1.
  if (consent != 1) request.AddExtra("npa", "1");
  return request;
}

void MobAdsNetwork::showBanner() {
  if (bannerView) bannerView->Show();
}

void MobAdsNetwork::HideBanner() {
  if (bannerView) bannerView->Hide();
}

// When no advert is ready the call is silently skipped, and no load is started from here.
void MobAdsNetwork::ShowInterstitial() {
  if (interstitial && interstitial->IsLoaded()) interstitial->Show();
}

// Replaces the current banner, if there is one. The handlers are attached before LoadAd so that no
// result of the request is missed.
void MobAdsNetwork::loadBanner() {
  if (bannerView) bannerView->Destroy();
  Retire(bannerView);
  bannerView =
      std::make_unique<engine::BannerView>(BannerID, engine::AdSize::SmartBanner(), engine::AdPosition::Top);
  bannerView->OnAdLoaded += [] { Debug::Log("HandleAdLoaded event received"); };
  bannerView->OnAdFailedToLoad += [](const engine::AdError& e) {
    Debug::Log("HandleFailedToReceiveAd event received with message: " + e.message);
  };
  bannerView->OnAdOpening += [] { Debug::Log("HandleAdOpened event received"); };
  bannerView->OnAdClosed += [] { Debug::Log("HandleAdClosed event received"); };
  bannerView->OnAdLeavingApplication += [] { Debug::Log("HandleAdLeftApplication event received"); };
  bannerView->LoadAd(CreateAdRequest());
}

// An id outside the list falls back to the rotation: with three ids, -1 or 3 loads whichever id
// follows the current counter.
void MobAdsNetwork::LoadInterstitial(int id) {
  if (id < 0 || static_cast<size_t>(id) >= InterstitialIds.size()) {
    LoadInterstitial();
    return;
  }
  if (interstitial) interstitial->Destroy();
  Retire(interstitial);
  interstitial = std::make_unique<engine::InterstitialAd>(InterstitialIds[static_cast<size_t>(id)]);
  AttachInterstitialHandlers();
  interstitial->LoadAd(CreateAdRequest());
}

void MobAdsNetwork::LoadInterstitial() {
  // An empty list has nothing to rotate through; without this guard the rotation would call itself for ever.
  if (InterstitialIds.empty()) return;
  // With three ids the counter runs 0, 1, 2, 0; with one id it wraps from 1 back to 0 and the same
  // id is reused. The result is in range, so the call below does not come back here.
  interstitialCounter += 1;
  if (interstitialCounter >= static_cast<int>(InterstitialIds.size())) interstitialCounter = 0;
  LoadInterstitial(interstitialCounter);
}

void MobAdsNetwork::AttachInterstitialHandlers() {
  engine::Ref<MobAdsNetwork> self(this);
  // Shared by the failure and close handlers: it unhooks the finished advert, then loads the next
  // id in the rotation. Unhooking comes first because LoadInterstitial replaces the pointer, after
  // which the old advert is out of reach.
  auto again = [self] {
    if (MobAdsNetwork* bridge = self.get()) {
      bridge->DetachInterstitialHandlers();
      bridge->LoadInterstitial();
    }
  };
  interstitial->OnAdLoaded += [] { Debug::Log("HandleInterstitialLoaded event received"); };
  interstitial->OnAdFailedToLoad += [again](const engine::AdError& e) {
    Debug::Log("HandleInterstitialFailedToLoad event received with message: " + e.message);
    again();
  };
  interstitial->OnAdOpening += [] { Debug::Log("HandleInterstitialOpened event received"); };
  interstitial->OnAdClosed += [again] {
    Debug::Log("HandleInterstitialClosed event received");
    again();
  };
  interstitial->OnAdLeavingApplication +=
      [] { Debug::Log("HandleInterstitialLeftApplication event received"); };
}

void MobAdsNetwork::DetachInterstitialHandlers() {
  if (!interstitial) return;
  interstitial->OnAdLoaded.Clear();
  interstitial->OnAdFailedToLoad.Clear();
  interstitial->OnAdOpening.Clear();
  interstitial->OnAdClosed.Clear();
  interstitial->OnAdLeavingApplication.Clear();
}

// Called once after initialization, then again from the failure and close handlers below, so a
// fresh advert is requested after each use.
void MobAdsNetwork::CreateAndLoadRewardedAd() {
  // The previous rewarded advert is left as it is (not destroyed), only replaced.
  Retire(rewardedAd);
  rewardedAd = std::make_unique<engine::RewardedAd>(RewardedVideoId);
  engine::Ref<MobAdsNetwork> self(this);
  auto bridge = [self] { return self.get(); };
  rewardedAd->OnAdLoaded += [] { Debug::Log("RewardedAdLoaded event received"); };
  rewardedAd->OnAdFailedToLoad += [bridge](const engine::AdError& e) {
    if (MobAdsNetwork* b = bridge()) {
      b->RemoveRewardedEvents();
      b->CreateAndLoadRewardedAd();
    }
    Debug::Log("RewardedAdFailedToLoad event received with message: " + e.message);
  };
  rewardedAd->OnAdOpening += [] { Debug::Log("RewardedAdOpening event received"); };
  rewardedAd->OnAdFailedToShow += [bridge](const engine::AdError& e) {
    if (MobAdsNetwork* b = bridge()) {
      // The events are cleared while rewardedAd still points at this advert; after
      // CreateAndLoadRewardedAd the same call would strip the new one.
      b->RemoveRewardedEvents();
      if (b->failAction) b->failAction();
      b->CreateAndLoadRewardedAd();
    }
    Debug::Log("RewardedAdFailedToShow event received with message: " + e.message);
  };
  // The reward handler only reports success; the replacement is left to OnAdClosed.
  rewardedAd->OnUserEarnedReward += [bridge](const engine::Reward&) {
    if (MobAdsNetwork* b = bridge(); b && b->successAction) b->successAction();
  };
  rewardedAd->OnAdClosed += [bridge] {
    if (MobAdsNetwork* b = bridge()) {
      b->RemoveRewardedEvents();
      b->CreateAndLoadRewardedAd();
    }
    Debug::Log("RewardedAdClosed event received");
  };
  rewardedAd->LoadAd(CreateAdRequest());
}

void MobAdsNetwork::RemoveRewardedEvents() {
  if (!rewardedAd) return;
  rewardedAd->OnAdLoaded.Clear();
  rewardedAd->OnAdFailedToLoad.Clear();
  rewardedAd->OnAdOpening.Clear();
  rewardedAd->OnAdFailedToShow.Clear();
  rewardedAd->OnUserEarnedReward.Clear();
  rewardedAd->OnAdClosed.Clear();
}

// Stores the callbacks for the advert's later events, replacing those of an earlier call. Fail
// runs at once when there is no advert or it is not loaded; otherwise the outcome arrives through
// the handlers set in CreateAndLoadRewardedAd. Either callback may be empty.
void MobAdsNetwork::ShowRewardedAd(std::function<void()> Success, std::function<void()> Fail) {
  successAction = std::move(Success);
  failAction = std::move(Fail);
  if (!rewardedAd) {
    if (failAction) failAction();
    return;
  }
  if (rewardedAd->IsLoaded()) {
    rewardedAd->Show();
  } else {
    if (failAction) failAction();
    Debug::Log("Rewarded ad is not ready yet");
  }
}

// Appends the package name to the store prefix, and does nothing if either is empty.
void MobAdsNetwork::RateUs() {
  if (!StoreUrlPrefix.empty() && !PackageName.empty())
    engine::Application::OpenURL(StoreUrlPrefix + PackageName);
}

}  // namespace game

#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"

namespace engine {
class AdBase;
class AdRequest;
class BannerView;
class InterstitialAd;
class RewardedAd;
}  // namespace engine

namespace game {

/// The one persistent bridge to the advertising SDK: initialises it once with the player's consent, keeps a
/// banner, one interstitial (rotating through its ad-unit ids) and one rewarded ad loaded, and shows them
/// when asked — silently doing nothing when no advert is ready. Callers reach it through `instance`.
class MobAdsNetwork : public engine::Behaviour {
 public:
  static inline MobAdsNetwork* instance = nullptr;
  static std::unique_ptr<engine::BannerView> bannerView;
  static std::unique_ptr<engine::InterstitialAd> interstitial;
  static std::unique_ptr<engine::RewardedAd> rewardedAd;

  // Configuration set in the scene.
  std::string BannerID;
  std::string RewardedVideoId;
  std::string PackageName;
  std::vector<std::string> InterstitialIds;
  /// The store's app-details address, followed by the package name (e.g. "https://store.example/app?id=").
  std::string StoreUrlPrefix;
  bool bannerUsed = true;
  bool intersitialUsed = true;
  bool rewardedAdUsed = true;

  int interstitialCounter = -1;
  bool initialized = false;
  std::function<void()> successAction;
  std::function<void()> failAction;

  /// The singleton step: the first bridge survives scene loads, later copies destroy themselves.
  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  /// Frees the adverts replaced since the last frame.
  void Update() override;

  void InitializeAds();
  void showBanner();
  void HideBanner();
  void ShowInterstitial();
  void ShowRewardedAd(std::function<void()> Success, std::function<void()> Fail);
  void RateUs();

  void LoadInterstitial(int id);
  void LoadInterstitial();
  void loadBanner();
  void CreateAndLoadRewardedAd();
  engine::AdRequest CreateAdRequest();
  void RemoveRewardedEvents();

  /// Forgets the bridge and its adverts (a fresh launch; tests).
  static void Discard();

 private:
  void AttachInterstitialHandlers();
  void DetachInterstitialHandlers();
  /// Moves a replaced advert aside: its own event may be the one being delivered, so it is freed next frame.
  template <typename Ad>
  static void Retire(std::unique_ptr<Ad>& ad);
  static std::vector<std::unique_ptr<engine::AdBase>> retired_;
  bool duplicate_ = false;
};

}  // namespace game

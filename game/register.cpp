#include "game/register.h"

#include "engine/core/Registry.h"
#include "engine/ui/Text.h"
#include "game/services/AdsCallingScript.h"
#include "game/services/MobAdsNetwork.h"
#include "game/services/ReportEvents.h"
#include "game/state/AppConstants.h"
#include "game/state/DontDestroy.h"
#include "game/state/LockInApps.h"
#include "game/state/prefs1.h"

namespace game {

namespace {

void RegisterServices(engine::Registry& r) {
  r.Behaviour<MobAdsNetwork>("MobAdsNetwork")
      .Field("BannerID", &MobAdsNetwork::BannerID)
      .Field("RewardedVideoId", &MobAdsNetwork::RewardedVideoId)
      .Field("PackageName", &MobAdsNetwork::PackageName)
      .Field("InterstitialIds", &MobAdsNetwork::InterstitialIds)
      .Field("StoreUrlPrefix", &MobAdsNetwork::StoreUrlPrefix)
      .Field("bannerUsed", &MobAdsNetwork::bannerUsed)
      .Field("intersitialUsed", &MobAdsNetwork::intersitialUsed)
      .Field("rewardedAdUsed", &MobAdsNetwork::rewardedAdUsed)
      .Method("InitializeAds", &MobAdsNetwork::InitializeAds)
      .Method("showBanner", &MobAdsNetwork::showBanner)
      .Method("HideBanner", &MobAdsNetwork::HideBanner)
      .Method("ShowInterstitial", &MobAdsNetwork::ShowInterstitial)
      .Method("RateUs", &MobAdsNetwork::RateUs);
  r.Behaviour<ReportEvents>("ReportEvents")
      .Field("levelNo", &ReportEvents::levelNo)
      .Method("PlayClicked", &ReportEvents::PlayClicked)
      .Method("LevelClicked", &ReportEvents::LevelClicked)
      .Method("PauseClicked", &ReportEvents::PauseClicked)
      .Method("ResumeClicked", &ReportEvents::ResumeClicked)
      .Method("Levelfailed", &ReportEvents::Levelfailed)
      .Method("LevelCleared", &ReportEvents::LevelCleared)
      .Method("GameplayStarted", &ReportEvents::GameplayStarted)
      .Method("GameQuited", &ReportEvents::GameQuited);
  r.Behaviour<AdsCallingScript>("AdsCallingScript")
      .Field("successCount", &AdsCallingScript::successCount)
      .Field("failCOunt", &AdsCallingScript::failCOunt)
      .Method("InitializeAds", &AdsCallingScript::InitializeAds)
      .Method("ShowIntersitial", &AdsCallingScript::ShowIntersitial)
      .Method("ShowBanner", &AdsCallingScript::ShowBanner)
      .Method("HideBanner", &AdsCallingScript::HideBanner)
      .Method("ShowRewardedAd", &AdsCallingScript::ShowRewardedAd)
      .Method("RewardSuccessfull", &AdsCallingScript::RewardSuccessfull)
      .Method("RewardFailed", &AdsCallingScript::RewardFailed);
}

}  // namespace

void Register(engine::Registry& r) {
  RegisterServices(r);
  // Game state and saved progress.
  r.Behaviour<AppConstants>("AppConstants");
  r.Behaviour<LockInApps>("LockInApps");
  r.Behaviour<DontDestroy>("DontDestroy");
  r.Behaviour<prefs1>("prefs1")
      .Field("JETS", &prefs1::JETS)
      .Method("setFIRST", &prefs1::setFIRST)
      .Method("check_jetski_locked", &prefs1::check_jetski_locked)
      .Method("check_world2", &prefs1::check_world2)
      .Method("unlock_jetski", &prefs1::unlock_jetski)
      .Method("unlock_WORLD2", &prefs1::unlock_WORLD2);
}

}  // namespace game

/*
 * Forwards the panel's button presses to the MobAdsNetwork singleton and tallies how rewarded
 * adverts end. The forwarding calls do nothing while no bridge exists. Outcomes come back through
 * the two callbacks handed over in ShowRewardedAd; each raises a counter and rewrites its label.
 */
#include "game/services/AdsCallingScript.h"

#include <string>

#include "engine/ui/Text.h"
#include "game/services/MobAdsNetwork.h"

namespace game {

namespace {
void Show(const engine::Ref<engine::Text>& label, int value) {
  if (label) label->text = std::to_string(value);
}
}  // namespace

void AdsCallingScript::InitializeAds() {
  if (MobAdsNetwork::instance) MobAdsNetwork::instance->InitializeAds();
  Show(successCount, 0);
  Show(failCOunt, 0);
}

void AdsCallingScript::ShowIntersitial() {
  if (MobAdsNetwork::instance) MobAdsNetwork::instance->ShowInterstitial();
}

void AdsCallingScript::ShowBanner() {
  if (MobAdsNetwork::instance) MobAdsNetwork::instance->showBanner();
}

void AdsCallingScript::HideBanner() {
  if (MobAdsNetwork::instance) MobAdsNetwork::instance->HideBanner();
}

void AdsCallingScript::ShowRewardedAd() {
  if (!MobAdsNetwork::instance) return;
  // The bridge stores both callbacks beyond this call, so they hold a Ref and test it when run
  // instead of capturing this.
  engine::Ref<AdsCallingScript> self(this);
  MobAdsNetwork::instance->ShowRewardedAd(
      [self] {
        if (AdsCallingScript* s = self.get()) s->RewardSuccessfull();
      },
      [self] {
        if (AdsCallingScript* s = self.get()) s->RewardFailed();
      });
}

void AdsCallingScript::RewardSuccessfull() {
  success += 1;
  Show(successCount, success);
}

void AdsCallingScript::RewardFailed() {
  fails += 1;
  Show(failCOunt, fails);
}

}  // namespace game

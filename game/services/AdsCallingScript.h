#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}

namespace game {

/// An advert test panel: buttons that call the ads bridge and count the rewarded ad's outcomes.
class AdsCallingScript : public engine::Behaviour {
 public:
  int success = 0;
  int fails = 0;
  engine::Ref<engine::Text> successCount;
  engine::Ref<engine::Text> failCOunt;

  void InitializeAds();
  void ShowIntersitial();
  void ShowBanner();
  void HideBanner();
  void ShowRewardedAd();
  void RewardSuccessfull();
  void RewardFailed();
};

}  // namespace game

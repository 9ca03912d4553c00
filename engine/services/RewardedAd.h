#pragma once
#include <string>

#include "engine/services/AdBase.h"

namespace engine {

/// A full-screen advert that pays a reward once it has played to its end. It can be shown once per load.
class RewardedAd : public AdBase {
 public:
  explicit RewardedAd(std::string adUnitId);
  /// Puts the advert on screen when loaded (OnAdOpening follows, then OnUserEarnedReward when it has played);
  /// when it is not loaded, or the network fails to show it, OnAdFailedToShow follows instead.
  void Show();

  AdEvent<const Reward&> OnUserEarnedReward;
  AdEvent<const AdError&> OnAdFailedToShow;
};

}  // namespace engine

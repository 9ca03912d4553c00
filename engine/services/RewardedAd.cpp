/*
 * Hands Show to the network without checking the load state, because a refusal is reported through
 * OnAdFailedToShow.
 */
#include "engine/services/RewardedAd.h"

#include <utility>

#include "engine/services/AdNetwork.h"

namespace engine {

RewardedAd::RewardedAd(std::string adUnitId) : AdBase(AdFormat::Rewarded, std::move(adUnitId)) {}

void RewardedAd::Show() {
  if (destroyed()) return;
  if (AdNetwork* n = network()) n->ShowFullScreen(*this);
}

}  // namespace engine

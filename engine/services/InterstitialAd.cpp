/*
 * Checks that the advert is loaded, then leaves showing it to the network.
 */
#include "engine/services/InterstitialAd.h"

#include <utility>

#include "engine/platform/Debug.h"
#include "engine/services/AdNetwork.h"

namespace engine {

InterstitialAd::InterstitialAd(std::string adUnitId) : AdBase(AdFormat::Interstitial, std::move(adUnitId)) {}

void InterstitialAd::Show() {
  if (destroyed()) return;
  // This class has no failed-to-show event of its own, unlike RewardedAd, so a refused call leaves
  // only this log line.
  if (state_ != State::Loaded) {
    Debug::LogWarning("ads: interstitial '{}' is not loaded; Show ignored", adUnitId());
    return;
  }
  if (AdNetwork* n = network()) n->ShowFullScreen(*this);
}

}  // namespace engine

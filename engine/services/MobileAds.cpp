/*
 * Forwards each call to the network current at that moment and stores nothing itself.
 */
#include "engine/services/MobileAds.h"

#include <utility>

#include "engine/platform/Debug.h"
#include "engine/services/AdNetwork.h"

namespace engine {

void MobileAds::Initialize(std::function<void(const InitializationStatus&)> onComplete) {
  if (AdNetwork* n = AdNetwork::Current())
    n->Initialize(std::move(onComplete));
  else
    Debug::LogWarning("ads: Initialize called with no advertising network running");
}

void MobileAds::SetMediationConsent(bool consent) {
  // Without a network the value is dropped, not remembered for a later one.
  if (AdNetwork* n = AdNetwork::Current()) n->SetMediationConsent(consent);
}

bool MobileAds::mediationConsent() {
  AdNetwork* n = AdNetwork::Current();
  // No network reads as no consent.
  return n && n->mediationConsent();
}

void MobileAds::SetAppPauseOnBackground(bool pause) {
  if (AdNetwork* n = AdNetwork::Current()) n->SetAppPauseOnBackground(pause);
}

const std::vector<AdOverlay>& MobileAds::overlays() {
  // Returned by reference, so the empty list must outlive the call; hence the static.
  static const std::vector<AdOverlay> none;
  AdNetwork* n = AdNetwork::Current();
  return n ? n->overlays() : none;
}

}  // namespace engine

#pragma once
#include <functional>
#include <vector>

#include "engine/services/AdOverlay.h"
#include "engine/services/AdTypes.h"

namespace engine {

/// The advertising SDK's entry: initialisation, consent and app-wide options. Calls without a running
/// advertising network (no engine) do nothing.
class MobileAds {
 public:
  /// Starts the SDK; `onComplete` runs in a later frame, after the network's latency. Each call starts
  /// another initialisation and gets its own completion.
  static void Initialize(std::function<void(const InitializationStatus&)> onComplete);
  /// The data-protection consent passed to the mediated network (fixed when the game sets it).
  static void SetMediationConsent(bool consent);
  static bool mediationConsent();
  /// Pause the app while it is in the background (a phone setting; kept, not applied on a desktop).
  static void SetAppPauseOnBackground(bool pause);
  /// Adverts on screen now, for the interface to draw; empty without a network.
  static const std::vector<AdOverlay>& overlays();
};

}  // namespace engine

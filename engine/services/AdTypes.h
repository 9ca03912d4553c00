#pragma once
#include <string>

namespace engine {

enum class AdFormat { Banner, Interstitial, Rewarded };

/// Why an advert did not load or show.
struct AdError {
  int code = 0;
  std::string message;
};

/// What a rewarded advert pays once it has been watched.
struct Reward {
  std::string type;
  double amount = 0;
};

/// What MobileAds::Initialize reports when it completes.
struct InitializationStatus {
  bool ready = true;
  std::string adapter = "simulated";
  std::string description;
};

/// A banner's size in screen pixels; the smart banner spans the screen's width at a height that suits it.
struct AdSize {
  int width = 0;
  int height = 0;
  bool smart = false;
  static AdSize Banner() { return {320, 50, false}; }
  static AdSize SmartBanner() { return {0, 0, true}; }
};

enum class AdPosition { Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, Center };

}  // namespace engine

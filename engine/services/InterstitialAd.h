#pragma once
#include <string>

#include "engine/services/AdBase.h"

namespace engine {

/// A full-screen advert shown between scenes. It can be shown once per load; closing it uses it up.
class InterstitialAd : public AdBase {
 public:
  explicit InterstitialAd(std::string adUnitId);
  /// Puts the advert on screen when loaded (OnAdOpening follows); otherwise only a warning.
  void Show();
};

}  // namespace engine

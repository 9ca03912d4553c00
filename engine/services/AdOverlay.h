#pragma once
#include <cstdint>

#include "engine/math/Rect.h"
#include "engine/services/AdTypes.h"

namespace engine {

/// An advert on screen, for the interface to draw over the game: a banner strip, or a full-screen advert
/// with a close button. Overlays pause nothing by themselves.
class AdOverlay {
 public:
  AdOverlay(uint32_t ad, AdFormat kind, Rect rect, float timeLeft)
      : ad_(ad), kind_(kind), rect_(rect), timeLeft_(timeLeft) {}

  AdFormat kind() const { return kind_; }
  /// Screen pixels, origin at the top-left corner, y growing downwards.
  const Rect& rect() const { return rect_; }
  /// Rewarded: seconds until it pays; interstitial: seconds until it closes by itself; negative: no timer.
  float timeLeft() const { return timeLeft_; }
  /// Rewarded adverts: the reward has been earned.
  bool rewarded() const { return rewarded_; }
  uint32_t ad() const { return ad_; }

  /// Where the close mark of a full-screen advert is drawn and pressed, in the same pixels as rect(); empty
  /// for banners, which cannot be closed.
  Rect closeMark() const;
  /// The player's close mark (or the back key): the advert goes and reports OnAdClosed next frame. Banners
  /// cannot be closed.
  void Close() const;
  /// The player taps the advert: it reports opening (banners) and leaving the application.
  void Click() const;

 private:
  friend class AdNetwork;
  uint32_t ad_;
  AdFormat kind_;
  Rect rect_;
  float timeLeft_;
  bool rewarded_ = false;
  float closeTimer_ = -1;
};

}  // namespace engine

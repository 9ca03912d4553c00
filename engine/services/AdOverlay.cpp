/*
 * Works out where an overlay's close mark sits and passes closes and taps to the current network
 * by advert id.
 */
#include "engine/services/AdOverlay.h"

#include <algorithm>

#include "engine/services/AdNetwork.h"

namespace engine {

Rect AdOverlay::closeMark() const {
  if (kind_ == AdFormat::Banner) return {};
  // Eight percent of the shorter side, held between 20 and 64 pixels: 1920 by 1080 gives 86.4, cut
  // to 64.
  const float side = std::clamp(std::min(rect_.width, rect_.height) * 0.08f, 20.0f, 64.0f);
  const float margin = side * 0.4f;
  return {rect_.x + rect_.width - margin - side, rect_.y + margin, side, side};
}

void AdOverlay::Close() const {
  const uint32_t ad = ad_;  // this overlay leaves the list it lives in
  if (AdNetwork* n = AdNetwork::Current()) n->CloseOverlay(ad);
}

void AdOverlay::Click() const {
  const uint32_t ad = ad_;
  if (AdNetwork* n = AdNetwork::Current()) n->ClickOverlay(ad);
}

}  // namespace engine

/*
 * Keeps the banner's hidden flag and asks the network to refresh the banner after each switch.
 */
#include "engine/services/BannerView.h"

#include <utility>

#include "engine/services/AdNetwork.h"

namespace engine {

BannerView::BannerView(std::string adUnitId, AdSize size, AdPosition position)
    : AdBase(AdFormat::Banner, std::move(adUnitId)), size_(size), position_(position) {}

void BannerView::Show() {
  if (destroyed()) return;
  // Set before the refresh so the network sees the new state; it is kept even when there is no
  // network.
  hidden_ = false;
  if (AdNetwork* n = network()) n->RefreshBanner(*this);
}

void BannerView::Hide() {
  if (destroyed()) return;
  hidden_ = true;
  if (AdNetwork* n = network()) n->RefreshBanner(*this);
}

}  // namespace engine

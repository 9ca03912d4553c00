/*
 * Ties an advert to the network running when it was made. The constructor attaches it and stores
 * its id and the network's serial; later calls go through network() and do nothing once that
 * network is no longer current.
 */
#include "engine/services/AdBase.h"

#include <utility>

#include "engine/platform/Debug.h"
#include "engine/services/AdNetwork.h"

namespace engine {

AdBase::AdBase(AdFormat format, std::string adUnitId) : format_(format), adUnitId_(std::move(adUnitId)) {
  if (AdNetwork* n = AdNetwork::Current()) {
    networkSerial_ = n->serial();
    id_ = n->Attach(this);
  } else {
    Debug::LogWarning("ads: advert '{}' made with no advertising network running; it will never load",
                      adUnitId_);
  }
}

AdBase::~AdBase() {
  if (AdNetwork* n = network()) n->Detach(id_);
}

AdNetwork* AdBase::network() const {
  AdNetwork* n = AdNetwork::Current();
  // Each network numbers its adverts from 1, so without the serial an old id could match another
  // network's advert.
  return n && id_ != 0 && n->serial() == networkSerial_ ? n : nullptr;
}

void AdBase::LoadAd(const AdRequest& request) {
  if (state_ == State::Destroyed) return;
  AdNetwork* n = network();
  if (!n) return;
  // An advert on screen stays Showing while its replacement loads.
  if (state_ != State::Showing) state_ = State::Loading;
  n->RequestLoad(*this, request);
}

void AdBase::Destroy() {
  if (state_ == State::Destroyed) return;
  state_ = State::Destroyed;
  if (AdNetwork* n = network()) n->Forget(id_);
}

}  // namespace engine

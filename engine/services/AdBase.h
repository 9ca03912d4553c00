#pragma once
#include <cstdint>
#include <string>

#include "engine/services/AdEvent.h"
#include "engine/services/AdRequest.h"
#include "engine/services/AdTypes.h"

namespace engine {

class AdNetwork;

/// What banners, interstitials and rewarded adverts share: an ad-unit, loading through the simulated network,
/// and the five events. Events arrive from the frame loop, in a frame after the call that caused them; an
/// advert destroyed before then gets none.
class AdBase {
 public:
  AdBase(AdFormat format, std::string adUnitId);
  virtual ~AdBase();
  AdBase(const AdBase&) = delete;
  AdBase& operator=(const AdBase&) = delete;

  /// Asks the network for an advert; OnAdLoaded or OnAdFailedToLoad follows after the network's latency.
  /// A load still waiting for its answer is replaced.
  void LoadAd(const AdRequest& request);
  /// An advert has loaded and has not been shown yet (banners: has loaded).
  bool IsLoaded() const {
    return state_ == State::Loaded || (format_ == AdFormat::Banner && state_ == State::Showing);
  }
  /// Takes the advert off screen and drops every event still on its way; the object does nothing after.
  void Destroy();
  bool destroyed() const { return state_ == State::Destroyed; }

  const std::string& adUnitId() const { return adUnitId_; }
  AdFormat format() const { return format_; }
  uint32_t id() const { return id_; }

  AdEvent<> OnAdLoaded;
  AdEvent<const AdError&> OnAdFailedToLoad;
  AdEvent<> OnAdOpening;
  AdEvent<> OnAdClosed;
  AdEvent<> OnAdLeavingApplication;

 protected:
  friend class AdNetwork;
  enum class State { Idle, Loading, Loaded, Showing, Used, Destroyed };
  /// The network this advert was made under, while it still runs; null otherwise.
  AdNetwork* network() const;

  State state_ = State::Idle;

 private:
  AdFormat format_;
  std::string adUnitId_;
  uint32_t id_ = 0;
  uint64_t networkSerial_ = 0;
};

}  // namespace engine

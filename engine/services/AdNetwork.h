#pragma once
#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Subsystem.h"
#include "engine/services/AdNetworkSettings.h"
#include "engine/services/AdOverlay.h"
#include "engine/services/AdRequest.h"
#include "engine/services/AdTypes.h"

namespace engine {

class AdBase;
class BannerView;

/// The simulated advertising network behind MobileAds and the advert objects: it answers loads after its
/// latency with fills and failures drawn from a seeded generator, keeps the adverts on screen as overlays,
/// and delivers every event at the start of a frame (step 1), in the order they arose. No threads.
class AdNetwork : public Subsystem {
 public:
  /// One load the game asked for, as the network received it.
  struct Request {
    AdFormat format;
    std::string adUnitId;
    AdRequest request;
    int64_t frame;
  };

  explicit AdNetwork(AdNetworkSettings settings = {});
  ~AdNetwork() override;

  /// The running engine's network, or null.
  static AdNetwork* Current();

  const AdNetworkSettings& settings() const { return settings_; }
  /// New settings; the generator starts again from their seed.
  void SetSettings(const AdNetworkSettings& settings);

  /// Completes after the latency with `callback` (see MobileAds::Initialize).
  void Initialize(std::function<void(const InitializationStatus&)> callback);
  int initializeCalls() const { return initializeCalls_; }
  bool mediationConsent() const { return mediationConsent_; }
  void SetMediationConsent(bool consent) { mediationConsent_ = consent; }
  bool appPauseOnBackground() const { return appPauseOnBackground_; }
  void SetAppPauseOnBackground(bool pause) { appPauseOnBackground_ = pause; }

  /// The last kRequestHistory loads, oldest first.
  const std::deque<Request>& requests() const { return requests_; }
  static constexpr size_t kRequestHistory = 64;
  /// Adverts on screen now, banners first in the order they appeared.
  const std::vector<AdOverlay>& overlays() const { return overlays_; }
  /// The overlay of a full-screen advert, if one is up.
  const AdOverlay* fullScreenOverlay() const;

  void OnInput() override;
  void OnAnimate(float deltaTime, float unscaledDeltaTime) override;

  // The advert objects' side.
  uint64_t serial() const { return serial_; }
  uint32_t Attach(AdBase* ad);
  void Detach(uint32_t ad);
  /// Drops an advert's overlay and the events still on their way to it.
  void Forget(uint32_t ad);
  void RequestLoad(AdBase& ad, const AdRequest& request);
  void RefreshBanner(BannerView& banner);
  void ShowFullScreen(AdBase& ad);
  void CloseOverlay(uint32_t ad);
  void ClickOverlay(uint32_t ad);

 private:
  enum class EventKind {
    Init,
    Loaded,
    FailedToLoad,
    Opening,
    Closed,
    LeavingApplication,
    EarnedReward,
    FailedToShow
  };
  struct Pending {
    int64_t dueFrame;
    double dueTime;
    uint32_t ad;
    EventKind kind;
    AdError error;
    std::function<void(const InitializationStatus&)> init;
    bool cancelled = false;
  };
  double Roll();
  void Queue(uint32_t ad, EventKind kind, AdError error = {}, bool withLatency = false);
  void Deliver(Pending& p);
  void RemoveOverlay(uint32_t ad);
  Rect BannerRect(const BannerView& banner) const;
  void FollowScreenSize();

  AdNetworkSettings settings_;
  uint64_t rng_;
  uint64_t serial_;
  uint32_t nextAd_ = 1;
  std::unordered_map<uint32_t, AdBase*> ads_;
  std::vector<Pending> pending_;
  std::vector<Pending> due_;
  std::deque<Request> requests_;
  std::vector<AdOverlay> overlays_;
  int laidOutWidth_ = 0, laidOutHeight_ = 0;  // the screen the overlays were last laid out for
  int initializeCalls_ = 0;
  bool mediationConsent_ = false;
  bool appPauseOnBackground_ = false;
};

}  // namespace engine

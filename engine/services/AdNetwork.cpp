/*
 * Simulates an advertising network around one queue of pending events. Calls from adverts and
 * overlays update states and the overlay list at once, but only queue the matching event.
 * OnInput() collects what is due each frame and Deliver() applies it and calls the handlers, so a
 * handler never runs inside the call that caused its event. OnAnimate() runs the overlays' timers,
 * which queue rewards and closings in the same way. Adverts are known by id through ads_, which
 * does not own them, so each must detach before it dies.
 */
#include "engine/services/AdNetwork.h"

#include <algorithm>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/platform/Debug.h"
#include "engine/platform/Screen.h"
#include "engine/services/AdBase.h"
#include "engine/services/BannerView.h"
#include "engine/services/RewardedAd.h"

namespace engine {

namespace {
// Counts from 1 across all networks in the process, so the 0 that an unattached advert holds
// matches none of them.
uint64_t NextSerial() {
  static uint64_t serial = 0;
  return ++serial;
}
// splitmix64: the same numbers on every compiler and library, unlike the standard distributions.
uint64_t Mix(uint64_t& state) {
  uint64_t z = (state += 0x9e3779b97f4a7c15ull);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
  return z ^ (z >> 31);
}
const AdError kNoFill{3, "No fill"};
const AdError kNetworkError{2, "Network error"};
const AdError kNotReady{1, "The advert is not ready to be shown"};
const AdError kShowFailed{4, "The advert failed to show"};
}  // namespace

// The seed is read from settings_, which is declared before rng_ and so already filled; the
// parameter has been moved from by then.
AdNetwork::AdNetwork(AdNetworkSettings settings)
    : settings_(std::move(settings)), rng_(settings_.seed), serial_(NextSerial()) {}

AdNetwork::~AdNetwork() = default;

AdNetwork* AdNetwork::Current() {
  Engine* e = Engine::CurrentOrNull();
  return e ? e->GetSubsystem<AdNetwork>() : nullptr;
}

void AdNetwork::SetSettings(const AdNetworkSettings& settings) {
  settings_ = settings;
  // Restarts the sequence of draws. The serial stays, so attached adverts remain attached.
  rng_ = settings_.seed;
}

double AdNetwork::Roll() {
  // Keeps the top 53 bits and divides by 2^53, giving a value from 0 up to but not including 1. A
  // rate of 0 therefore never hits and a rate of 1 always does.
  return static_cast<double>(Mix(rng_) >> 11) * (1.0 / 9007199254740992.0);
}

void AdNetwork::Queue(uint32_t ad, EventKind kind, AdError error, bool withLatency) {
  Pending p;
  // At least one frame ahead even with a latency of 0, so an event queued by a handler waits for a
  // later frame. Without latency the due time is 0 and only the frame counts.
  p.dueFrame = Time::frameCount + (withLatency ? std::max(1, settings_.latencyFrames) : 1);
  p.dueTime = withLatency ? Time::realtimeSinceStartup + std::max(0.0f, settings_.latencySeconds) : 0;
  p.ad = ad;
  p.kind = kind;
  p.error = std::move(error);
  pending_.push_back(std::move(p));
}

void AdNetwork::Initialize(std::function<void(const InitializationStatus&)> callback) {
  ++initializeCalls_;
  Queue(0, EventKind::Init, {}, true);
  // Queue() appends, so the last entry is the one just made. It uses id 0, which no advert has
  // because ids start at 1.
  pending_.back().init = std::move(callback);
}

uint32_t AdNetwork::Attach(AdBase* ad) {
  const uint32_t id = nextAd_++;
  ads_[id] = ad;
  return id;
}

void AdNetwork::Detach(uint32_t ad) {
  Forget(ad);
  ads_.erase(ad);
}

void AdNetwork::Forget(uint32_t ad) {
  // Marks events for OnInput() to discard later. Those already moved into due_ are not reached
  // here; they are skipped because the id has left ads_ or the advert is destroyed.
  for (auto& p : pending_)
    if (p.ad == ad) p.cancelled = true;
  RemoveOverlay(ad);
}

void AdNetwork::RequestLoad(AdBase& ad, const AdRequest& request) {
  if (requests_.size() == kRequestHistory) requests_.pop_front();
  requests_.push_back({ad.format(), ad.adUnitId(), request, Time::frameCount});
  // Only an unanswered load is replaced; other events, such as a pending Closed, still arrive.
  for (auto& p : pending_)
    if (p.ad == ad.id() && (p.kind == EventKind::Loaded || p.kind == EventKind::FailedToLoad))
      p.cancelled = true;
  // Both numbers are drawn for every load, so one outcome never shifts the draws of the next.
  const double failure = Roll();
  const double fill = Roll();
  // The fill rate applies to loads that pass the failure test. With a failure rate of 0.1 and a
  // fill rate of 0.5, draws of 0.05 and 0.2 give a network error, 0.3 and 0.7 no fill, and 0.3 and
  // 0.2 an advert.
  if (failure < settings_.failureRate)
    Queue(ad.id(), EventKind::FailedToLoad, kNetworkError, true);
  else if (fill >= settings_.fillRate)
    Queue(ad.id(), EventKind::FailedToLoad, kNoFill, true);
  else
    Queue(ad.id(), EventKind::Loaded, {}, true);
}

Rect AdNetwork::BannerRect(const BannerView& banner) const {
  const float sw = static_cast<float>(Screen::width()), sh = static_cast<float>(Screen::height());
  const AdSize size = banner.size();
  float w = static_cast<float>(size.width), h = static_cast<float>(size.height);
  // A smart banner spans the screen and takes its height from the screen's: 32 up to 400, 50 up to
  // 720, 90 above.
  if (size.smart) {
    w = sw;
    h = sh <= 400 ? 32.0f : sh <= 720 ? 50.0f : 90.0f;
  }
  // Starts as top centre, so each case changes only what differs. A 90 pixel banner at the bottom
  // of a 1080 pixel screen gets y = 990.
  float x = (sw - w) / 2, y = 0;
  switch (banner.position()) {
    case AdPosition::Top:
      break;
    case AdPosition::Bottom:
      y = sh - h;
      break;
    case AdPosition::TopLeft:
      x = 0;
      break;
    case AdPosition::TopRight:
      x = sw - w;
      break;
    case AdPosition::BottomLeft:
      x = 0;
      y = sh - h;
      break;
    case AdPosition::BottomRight:
      x = sw - w;
      y = sh - h;
      break;
    case AdPosition::Center:
      y = (sh - h) / 2;
      break;
  }
  return {x, y, w, h};
}

void AdNetwork::RefreshBanner(BannerView& banner) {
  // Acts only when visible() and the overlay list disagree, so repeated calls, such as one after
  // each load, never stack a second strip.
  const bool up = std::any_of(overlays_.begin(), overlays_.end(),
                              [&](const AdOverlay& o) { return o.ad() == banner.id(); });
  if (banner.visible() && !up) {
    // Banners stay below any full-screen advert: they go before the first non-banner overlay.
    auto at = std::find_if(overlays_.begin(), overlays_.end(),
                           [](const AdOverlay& o) { return o.kind() != AdFormat::Banner; });
    overlays_.insert(at, AdOverlay(banner.id(), AdFormat::Banner, BannerRect(banner), -1));
  } else if (!banner.visible() && up) {
    RemoveOverlay(banner.id());
  }
}

void AdNetwork::ShowFullScreen(AdBase& ad) {
  // These checks cover rewarded adverts, the one format whose FailedToShow event reaches a
  // handler. An interstitial goes up whatever its state.
  if (ad.format() == AdFormat::Rewarded) {
    if (ad.state_ != AdBase::State::Loaded) {
      Queue(ad.id(), EventKind::FailedToShow, kNotReady);
      return;
    }
    // A failed show uses the advert up. This draw comes from the same generator as the loads, so
    // each attempt shifts the outcomes after it.
    if (Roll() < settings_.showFailureRate) {
      ad.state_ = AdBase::State::Used;
      Queue(ad.id(), EventKind::FailedToShow, kShowFailed);
      return;
    }
  }
  ad.state_ = AdBase::State::Showing;
  const Rect screen(0, 0, static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
  const bool rewarded = ad.format() == AdFormat::Rewarded;
  AdOverlay overlay(ad.id(), ad.format(), screen,
                    rewarded ? settings_.rewardedSeconds : settings_.autoCloseSeconds);
  // A negative time means no timer. Left at 0, the interstitial would close on the next
  // OnAnimate().
  if (!rewarded && settings_.autoCloseSeconds <= 0) overlay.timeLeft_ = -1;
  overlays_.push_back(overlay);
  Queue(ad.id(), EventKind::Opening);
}

void AdNetwork::RemoveOverlay(uint32_t ad) {
  overlays_.erase(
      std::remove_if(overlays_.begin(), overlays_.end(), [&](const AdOverlay& o) { return o.ad() == ad; }),
      overlays_.end());
}

void AdNetwork::CloseOverlay(uint32_t ad) {
  auto it =
      std::find_if(overlays_.begin(), overlays_.end(), [&](const AdOverlay& o) { return o.ad() == ad; });
  // Closing the same advert twice finds nothing the second time, so Closed is queued once per
  // showing.
  if (it == overlays_.end() || it->kind() == AdFormat::Banner) return;
  overlays_.erase(it);
  if (auto a = ads_.find(ad); a != ads_.end()) a->second->state_ = AdBase::State::Used;
  Queue(ad, EventKind::Closed);
}

void AdNetwork::ClickOverlay(uint32_t ad) {
  auto it =
      std::find_if(overlays_.begin(), overlays_.end(), [&](const AdOverlay& o) { return o.ad() == ad; });
  if (it == overlays_.end()) return;
  if (it->kind() == AdFormat::Banner) {
    // A tapped banner opens the advertiser's page, which leaves the game; coming back closes it.
    Queue(ad, EventKind::Opening);
    Queue(ad, EventKind::LeavingApplication);
    Queue(ad, EventKind::Closed);
  } else {
    // A full-screen advert stays up after a tap and still has to be closed.
    Queue(ad, EventKind::LeavingApplication);
  }
}

const AdOverlay* AdNetwork::fullScreenOverlay() const {
  for (const auto& o : overlays_)
    if (o.kind() != AdFormat::Banner) return &o;
  return nullptr;
}

void AdNetwork::OnInput() {
  if (pending_.empty()) return;
  // Due events are moved out before any is delivered, because handlers may queue more and so
  // reallocate pending_. Their order is kept.
  due_.clear();
  for (size_t i = 0; i < pending_.size();) {
    Pending& p = pending_[i];
    if (p.cancelled) {
      pending_.erase(pending_.begin() + static_cast<std::ptrdiff_t>(i));
    } else if (Time::frameCount >= p.dueFrame && Time::realtimeSinceStartup >= p.dueTime - 1e-9) {
      due_.push_back(std::move(p));
      pending_.erase(pending_.begin() + static_cast<std::ptrdiff_t>(i));
    } else {
      ++i;
    }
  }
  for (size_t i = 0; i < due_.size(); ++i) {
    // A handler may destroy an advert whose next event is already in this batch.
    if (due_[i].ad != 0 && !ads_.count(due_[i].ad)) continue;
    if (due_[i].cancelled) continue;
    Deliver(due_[i]);
  }
  due_.clear();
}

// States change before the handlers run, so IsLoaded() is already true inside OnAdLoaded. Nothing
// touches the advert after its handlers, since one of them may delete it.
void AdNetwork::Deliver(Pending& p) {
  if (p.kind == EventKind::Init) {
    if (p.init) p.init(InitializationStatus{});
    return;
  }
  auto it = ads_.find(p.ad);
  if (it == ads_.end()) return;
  AdBase& ad = *it->second;
  if (ad.destroyed()) return;
  switch (p.kind) {
    case EventKind::Loaded:
      if (ad.state_ != AdBase::State::Showing) ad.state_ = AdBase::State::Loaded;
      // A banner needs no separate show call: loading puts it straight into Showing, and
      // RefreshBanner() adds the strip if it is visible. Other formats wait in Loaded for
      // ShowFullScreen().
      if (ad.format() == AdFormat::Banner) {
        ad.state_ = AdBase::State::Showing;
        RefreshBanner(static_cast<BannerView&>(ad));
      }
      ad.OnAdLoaded.Invoke();
      break;
    case EventKind::FailedToLoad:
      // A failed reload leaves an advert that is on screen in its Showing state.
      if (ad.state_ == AdBase::State::Loading) ad.state_ = AdBase::State::Idle;
      ad.OnAdFailedToLoad.Invoke(p.error);
      break;
    case EventKind::Opening:
      ad.OnAdOpening.Invoke();
      break;
    case EventKind::Closed:
      ad.OnAdClosed.Invoke();
      break;
    case EventKind::LeavingApplication:
      ad.OnAdLeavingApplication.Invoke();
      break;
    case EventKind::EarnedReward:
      if (ad.format() == AdFormat::Rewarded)
        static_cast<RewardedAd&>(ad).OnUserEarnedReward.Invoke(
            Reward{settings_.rewardType, settings_.rewardAmount});
      break;
    case EventKind::FailedToShow:
      if (ad.format() == AdFormat::Rewarded) static_cast<RewardedAd&>(ad).OnAdFailedToShow.Invoke(p.error);
      break;
    case EventKind::Init:
      break;
  }
}

void AdNetwork::FollowScreenSize() {
  const int w = Screen::width(), h = Screen::height();
  // The stored size starts at 0 by 0, so the first call on a real screen always lays out.
  if (w == laidOutWidth_ && h == laidOutHeight_) return;
  laidOutWidth_ = w;
  laidOutHeight_ = h;
  // A resized window: banners keep their place at the new edges, full-screen adverts fill the new screen.
  for (AdOverlay& o : overlays_) {
    if (o.kind() != AdFormat::Banner) {
      o.rect_ = Rect(0, 0, static_cast<float>(w), static_cast<float>(h));
    } else if (auto a = ads_.find(o.ad()); a != ads_.end()) {
      o.rect_ = BannerRect(static_cast<const BannerView&>(*a->second));
    }
  }
}

void AdNetwork::OnAnimate(float, float unscaledDeltaTime) {
  FollowScreenSize();
  for (size_t i = 0; i < overlays_.size(); ++i) {
    AdOverlay& o = overlays_[i];
    if (o.kind() == AdFormat::Banner) continue;
    // For rewarded adverts timeLeft_ runs first and closeTimer_ only after the reward. With 5
    // seconds to the reward and an auto-close of 3, the advert pays after about 5 seconds and
    // closes after about 8.
    if (o.timeLeft_ >= 0) {
      o.timeLeft_ -= unscaledDeltaTime;
      if (o.timeLeft_ <= 0) {
        o.timeLeft_ = 0;
        if (o.kind() == AdFormat::Rewarded && !o.rewarded_) {
          o.rewarded_ = true;
          o.timeLeft_ = -1;
          // The only place a reward is queued, so closing the advert earlier earns nothing. With
          // auto-close off, closeTimer_ stays negative and the advert waits for the player.
          Queue(o.ad(), EventKind::EarnedReward);
          if (settings_.autoCloseSeconds > 0) o.closeTimer_ = settings_.autoCloseSeconds;
        } else if (o.kind() == AdFormat::Interstitial) {
          CloseOverlay(o.ad());
          return;  // one close per frame is plenty, and the list just changed
        }
      }
    } else if (o.closeTimer_ > 0) {
      o.closeTimer_ -= unscaledDeltaTime;
      if (o.closeTimer_ <= 0) {
        CloseOverlay(o.ad());
        // CloseOverlay() has erased the element that o refers to, so the loop must stop here.
        return;
      }
    }
  }
}

}  // namespace engine

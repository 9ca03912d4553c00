#pragma once
#include <string>

#include "engine/services/AdBase.h"

namespace engine {

/// A banner strip. Once loaded it is on screen (as an overlay) unless hidden; Show and Hide switch it.
class BannerView : public AdBase {
 public:
  BannerView(std::string adUnitId, AdSize size, AdPosition position);

  void Show();
  void Hide();
  /// Loaded and not hidden: its overlay is on screen.
  bool visible() const { return state_ == State::Showing && !hidden_; }
  AdSize size() const { return size_; }
  AdPosition position() const { return position_; }

 private:
  friend class AdNetwork;
  AdSize size_;
  AdPosition position_;
  bool hidden_ = false;
};

}  // namespace engine

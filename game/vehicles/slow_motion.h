#pragma once
#include "engine/core/Behaviour.h"

namespace game {

/// A slow-motion zone: the jet ski (tagged "JET") entering it slows game time to a fifth; any body leaving
/// it brings full speed back 0.35 s of game time later.
class slow_motion : public engine::Behaviour {
 public:
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;
  /// Bound by name.
  void RESUME_TIME();

  static constexpr float kSlow = 0.2f;
  static constexpr float kResumeAfter = 0.35f;
};

}  // namespace game

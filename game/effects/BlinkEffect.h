#pragma once
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "engine/render/Material.h"

namespace game {

/// Blinks a material red and white, three seconds each, for as long as its object is active.
class BlinkEffect : public engine::Behaviour {
 public:
  std::shared_ptr<engine::Material> mate;
  bool check = false;  ///< A blink cycle may run; the per-frame step keeps it set.
  float time = 0;

  /// Starts a cycle when none is running.
  void Update() override;
  void OnDisable() override;
  /// One red-and-white cycle, which starts the next one; ends at once when `check` is clear.
  engine::Routine blink();

  static constexpr float kHalf = 3;

 private:
  bool cycling_ = false;
};

}  // namespace game

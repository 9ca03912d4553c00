#pragma once
#include <cstdint>
#include <memory>

#include "engine/core/Subsystem.h"

namespace engine {

namespace physics_detail {
class PhysicsWorld;
}

/// The physics world of a run. Each fixed step (after every FixedUpdate) it pushes what code moved, steps the
/// simulation once by the fixed step, writes the bodies' poses back into their transforms, and then hands the
/// step's trigger and collision events to the behaviours.
class PhysicsSystem : public Subsystem {
 public:
  PhysicsSystem();
  ~PhysicsSystem() override;

  /// The running engine's physics, or none (no engine, or a run without physics).
  static PhysicsSystem* Current();

  void OnFixedStep(float fixedDeltaTime) override;

  /// Fixed steps simulated since the run began.
  int64_t stepCount() const { return steps_; }
  physics_detail::PhysicsWorld& world() { return *world_; }

 private:
  std::unique_ptr<physics_detail::PhysicsWorld> world_;
  int64_t steps_ = 0;
};

}  // namespace engine

#pragma once

namespace engine {

class GameObject;

/// A part of the engine that takes its turn at fixed points of the frame (input, physics, tweens, rendering,
/// the scene switch). Each hook is optional; the engine calls the subsystems in the order they were added.
class Subsystem {
 public:
  virtual ~Subsystem() = default;
  /// Step 1: poll input and route pointer presses.
  virtual void OnInput() {}
  /// Step 2, once per fixed step, after every FixedUpdate.
  virtual void OnFixedStep(float /*fixedDeltaTime*/) {}
  /// Step 7: advance by this frame's game-time and real-time steps.
  virtual void OnAnimate(float /*deltaTime*/, float /*unscaledDeltaTime*/) {}
  /// Step 8, after every LateUpdate.
  virtual void OnRender() {}
  /// Step 9, after pending destructions.
  virtual void OnEndOfFrame() {}
};

}  // namespace engine

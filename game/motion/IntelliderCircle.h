#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

/// Keeps the child collider of its object (the child named "collider") pointing its up axis at the scene's
/// light "2DLight", looking either up again when it has gone.
class IntelliderCircle : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> LightTarget;
  engine::Ref<engine::GameObject> mCollider;

  /// Finds the light and the child collider.
  void Start() override;
  /// Turns the collider; a missing light or collider is warned about and skipped for the frame.
  void Update() override;
};

}  // namespace game

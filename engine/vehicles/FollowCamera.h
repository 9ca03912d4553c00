#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {

class GameObject;

/// Keeps its (camera) object behind and above a target, looking at it: the height and the heading behind the
/// target are eased in each frame, the distance behind is kept exactly.
class FollowCamera : public Behaviour {
 public:
  Ref<GameObject> target;     ///< What to follow; with none the camera stays where it is.
  float distance = 10;        ///< Behind the target, on the ground plane, m.
  float height = 3;           ///< Above the target, m.
  float damping = 2;          ///< How fast the height follows, per second; 0 or less follows at once.
  float rotationDamping = 3;  ///< How fast the heading follows, per second; 0 or less follows at once.

  /// After every Update, so the target has moved for this frame.
  void LateUpdate() override;
  /// Puts the camera at its resting place behind the target at once (after a cut or a switch of target).
  void SnapToTarget();

 private:
  void Place(float easeHeight, float easeHeading);
};

}  // namespace engine

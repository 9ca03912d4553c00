#pragma once
#include "engine/core/Behaviour.h"

namespace engine {

/// A view preset for the FollowCamera on the same object: enabling it gives the camera this distance and
/// height (a finish line switches to a wider view this way).
class FollowCameraSettings : public Behaviour {
 public:
  float distance = 10;
  float height = 3;

  /// On enabling, and once more at Start for a camera added after this component.
  void OnEnable() override;
  void Start() override;
  /// Writes the values into the FollowCamera of this object; nothing when there is none.
  void Apply();
};

}  // namespace engine

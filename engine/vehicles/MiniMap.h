#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {

class GameObject;

/// The mini-map: follows a target (the player's craft) and keeps every marker's place relative to it each
/// frame, ready for drawing.
class MiniMap : public Behaviour {
 public:
  Ref<GameObject> target;         ///< What the map is centred on; with none the markers keep their places.
  float zoom = 1;                 ///< Map units per metre.
  bool rotateWithTarget = false;  ///< Ahead of the target is up on the map; otherwise world +z is.

  /// After every Update, so the target and the markers have moved for this frame.
  void LateUpdate() override;
  /// Points the map at another object.
  void SetTarget(GameObject* value) { target = value; }
};

}  // namespace engine

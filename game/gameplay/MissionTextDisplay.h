#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace engine {
class TextMesh;
class NavTarget;
}  // namespace engine

namespace game {

/// A label floating over the mission target: the distance from the player's camera, then "Mission
/// Accomplished" for good once the camera has come within 5 units.
class MissionTextDisplay : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> playerCamera;
  engine::Vector3 positionOffset;

  engine::Ref<engine::TextMesh> _mesh;
  engine::Ref<engine::NavTarget> _target;
  bool _missionAccomplished = false;

  void Start() override;
  void Update() override;
};

}  // namespace game

#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class Collider;
struct Collision;
class Light;
class NavAgent;
}  // namespace engine

namespace game {

/// A chaser that keeps its navigation agent heading for its target.
class finding : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> target;
  engine::Ref<engine::NavAgent> agent;  ///< its own, looked up at start

  void Start() override;
  void Update() override;
};

}  // namespace game

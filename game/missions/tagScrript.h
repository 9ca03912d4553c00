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

/// The first-play hint of level 1: the tag "tag1" grows in, stays seven seconds and shrinks away, once.
class tagScrript : public engine::Behaviour {
 public:
  void Update() override;
  /// Completion of the grow tween.
  void hidetags();
};

}  // namespace game

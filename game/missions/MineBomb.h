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

/// A mine whose warning light could blink; nothing starts it, so it rests as placed.
class MineBomb : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> ui;
  engine::Ref<engine::Light> _light;
  engine::Ref<engine::GameObject> Explosion;  ///< template

  /// Toggles the light every second (started by nothing).
  engine::Routine blink();
};

}  // namespace game

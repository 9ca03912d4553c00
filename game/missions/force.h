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

/// On a vehicle: the push and slow-motion volumes it drives through ("force", "slow") and a shove from bodies
/// tagged "force".
class force : public engine::Behaviour {
 public:
  float speed = 0;  ///< set to 100 at start; read by nothing

  void Start() override;
  void OnCollisionEnter(const engine::Collision& collision) override;
  void OnTriggerEnter(engine::Collider& other) override;
  /// Delayed from a slow-motion volume: normal time again.
  void wait();
};

}  // namespace game

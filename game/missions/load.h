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

/// On the craft beside its goal: the cargo taken over from the lifter's forks, each hand-over starting the
/// mission's second stage.
class load : public engine::Behaviour {
 public:
  std::vector<engine::Ref<engine::GameObject>> loads;  ///< entries 0 to 3: the cargo states
  engine::Ref<engine::GameObject> up1;                 ///< the lifter's forks
  bool check = false, check1 = false, check2 = false;

  void Start() override;
  void OnTriggerStay(engine::Collider& other) override;
  /// One hand-over: the second stage, the forks back down, the lift buttons cleared.
  void Unhide();
};

}  // namespace game

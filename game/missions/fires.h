#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

/// On the player's craft: driving into fire (a trigger tagged "fire") sets the craft burning, hides the
/// controls at once and loses the level 5 s later.
class fires : public engine::Behaviour {
 public:
  std::vector<engine::Ref<engine::GameObject>> fir;       ///< entry 0: the fire effect on the craft
  std::vector<engine::Ref<engine::GameObject>> controls;  ///< entries 0 to 3, each with a button
  engine::Ref<engine::GameObject> timer;                  ///< the countdown's ticking sound

  bool check = false;

  void Start() override;
  /// While burning, keeps the fire effect shown.
  void Update() override;
  void OnTriggerEnter(engine::Collider& other) override;
  /// Bound by name: the end, 5 s after the fire contact.
  void wait();
};

}  // namespace game

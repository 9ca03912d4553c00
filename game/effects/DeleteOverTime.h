#pragma once
#include "engine/core/Behaviour.h"

namespace game {

/// Removes an effect object when it is done: after `deleteAfter` seconds, or, with `deleteAfterChilderen`,
/// as soon as it has no children left.
class DeleteOverTime : public engine::Behaviour {
 public:
  float deleteAfter = 0;
  bool deleteAfterChilderen = false;

  void Start() override;
  void Update() override;
};

}  // namespace game

#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

/// A dog trotting down its path; in the second stage of a mission the two dogs are put in place first.
class dogdown : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> dog, dog1;  ///< put in place in a mission's second stage

  void Start() override;
};

}  // namespace game

#pragma once
#include "engine/core/Behaviour.h"

namespace game {

/// Makes a money box bob slowly down and up and wobble in place.
class moneybox : public engine::Behaviour {
 public:
  void Start() override;
  void Update() override;
};

}  // namespace game

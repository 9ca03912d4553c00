#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

/// Keeps its object facing `point` while that exists.
class ArrowLookAt : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> point;

  void Update() override;
};

}  // namespace game

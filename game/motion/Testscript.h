#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Animator.h"

namespace game {

/// Starts its object's animator standing: the boolean "Runing" is cleared when the object starts.
class Testscript : public engine::Behaviour {
 public:
  engine::Ref<engine::Animator> anim;
  int counter = 0;

  void Start() override;
};

}  // namespace game

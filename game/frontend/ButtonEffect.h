#pragma once
#include "engine/core/Behaviour.h"

namespace game {

/// Makes a button wobble: turned 5 degrees one way, then swinging to 5 degrees the other way and back.
class ButtonEffect : public engine::Behaviour {
 public:
  void Start() override;
};

}  // namespace game

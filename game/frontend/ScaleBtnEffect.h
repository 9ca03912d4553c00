#pragma once
#include "engine/core/Behaviour.h"

namespace game {

/// Makes a button pulse: scales it to 0.6 and back for ever, once it is switched on.
class ScaleBtnEffect : public engine::Behaviour {
 public:
  void Start() override;
};

}  // namespace game

#pragma once
#include "engine/core/Behaviour.h"

namespace game {

/// The loading spinner: turns about the world's z axis for ever.
class loadingrota : public engine::Behaviour {
 public:
  void Start() override;
};

}  // namespace game

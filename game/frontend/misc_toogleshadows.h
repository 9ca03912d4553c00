#pragma once
#include "engine/core/Behaviour.h"

namespace game {

/// A switch for the light on its object: no shadows or soft shadows.
class misc_toogleshadows : public engine::Behaviour {
 public:
  void Toggle();  ///< Bound by name (a settings button).
};

}  // namespace game

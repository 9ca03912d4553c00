#pragma once
#include "engine/core/Behaviour.h"

namespace game {

/// On the first start ever, locks levels 2 to 15 and opens level 1; afterwards it changes nothing.
class LockInApps : public engine::Behaviour {
 public:
  void Start() override;
};

}  // namespace game

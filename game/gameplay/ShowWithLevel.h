#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

/// Sits under a level's root: when the root is shown it shows `parts` (the level's later stages, kept outside
/// the root because the level hides its root on the way) and hides `hidden` (shared controls the level has no
/// use for). What it showed stays shown when the root is hidden later.
class ShowWithLevel : public engine::Behaviour {
 public:
  std::vector<engine::Ref<engine::GameObject>> parts;
  std::vector<engine::Ref<engine::GameObject>> hidden;

  void Start() override;
};

}  // namespace game

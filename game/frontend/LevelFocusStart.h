#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

/// Puts the keyboard's focus of a level selection on the last open level that is on screen: when the scene
/// starts, the open levels' buttons, from the highest down, go before the start controls of the focus group
/// on the same object.
class LevelFocusStart : public engine::Behaviour {
 public:
  std::vector<engine::Ref<engine::GameObject>> levels;  ///< entry k is level k + 1

  void Start() override;
};

}  // namespace game

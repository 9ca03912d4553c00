#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

/// The settings panel's "Controls" page: the keys and the pad buttons of every control, opened over the
/// settings and closed back to them.
class ControlsPage : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> page;

  void Show();
  void Hide();
};

}  // namespace game

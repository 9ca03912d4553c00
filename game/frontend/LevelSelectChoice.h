#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}

namespace game {

/// The "Level select" row of the settings panel: each press moves the choice on to the next form of level
/// selection (pages, cards, carousel, map, then pages again) and shows its name on the button.
class LevelSelectChoice : public engine::Behaviour {
 public:
  engine::Ref<engine::Text> label;

  void Start() override;
  void NextForm();

 private:
  void Show();
};

}  // namespace game

#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}

namespace game {

/// Shows a slider's value on the label of its object, followed by a unit.
class SliderTextShow : public engine::Behaviour {
 public:
  engine::Ref<engine::Text> txt;
  std::string add;

  void Start() override;
  void ShowValue(float value);  ///< Bound by name to the slider.
};

}  // namespace game

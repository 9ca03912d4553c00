#pragma once
#include <array>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/FieldCodec.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}

namespace game {

/// Names a slider's whole-number setting on the label of its object (gear box, driven wheels).
class SliderTextShowText : public engine::Behaviour {
 public:
  enum class Type { GearType = 0, DrivingType = 1 };

  Type type = Type::GearType;
  engine::Ref<engine::Text> txt;

  void Start() override;
  void ShowValue(float value);  ///< Bound by name to the slider.
};

}  // namespace game

namespace engine {
template <>
struct EnumNames<game::SliderTextShowText::Type> {
  static constexpr std::array<std::pair<std::string_view, game::SliderTextShowText::Type>, 2> values{{
      {"GearType", game::SliderTextShowText::Type::GearType},
      {"DrivingType", game::SliderTextShowText::Type::DrivingType},
  }};
};
}  // namespace engine

#pragma once
#include <array>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/FieldCodec.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"

namespace engine {
class RectTransform;
}

namespace game {

enum class SlideType { FromBottom = 0, FromTop = 1, FromLeft = 2, FromRight = 3 };

/// An interface panel that slides in from an edge of the screen each time it is switched on, easing a share
/// of the way every frame; vertical panels can be sent out again upwards.
class UI_SlideIn : public engine::Behaviour {
 public:
  SlideType slideType = SlideType::FromBottom;
  engine::Ref<engine::RectTransform> rectObject;
  engine::Vector2 anchoredPosition;  ///< where the panel rests
  engine::Vector2 startingPosition;  ///< where it is now
  float smooth = 0.1f;

  void Start() override;
  void OnEnable() override;
  void Update() override;
  void OpenWindow();
  void CloseWindow();

 private:
  bool vertical() const { return slideType == SlideType::FromBottom || slideType == SlideType::FromTop; }
  bool started_ = false;
};

}  // namespace game

namespace engine {
template <>
struct EnumNames<game::SlideType> {
  static constexpr std::array<std::pair<std::string_view, game::SlideType>, 4> values{{
      {"FromBottom", game::SlideType::FromBottom},
      {"FromTop", game::SlideType::FromTop},
      {"FromLeft", game::SlideType::FromLeft},
      {"FromRight", game::SlideType::FromRight},
  }};
};
}  // namespace engine

#pragma once
#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

// FieldCodec.h needs the complete object type before it.
#include "engine/core/GameObject.h"

#include "engine/core/FieldCodec.h"

namespace engine {

/// The easing curves a tween can follow, by their usual names (`easeInOutQuad` is `Ease::InOutQuad`).
enum class Ease : uint8_t {
  Linear,
  Spring,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InQuint,
  OutQuint,
  InOutQuint,
  InSine,
  OutSine,
  InOutSine,
  InExpo,
  OutExpo,
  InOutExpo,
  InCirc,
  OutCirc,
  InOutCirc,
  InBack,
  OutBack,
  InOutBack,
  InElastic,
  OutElastic,
  InOutElastic,
  InBounce,
  OutBounce,
  InOutBounce,
};

/// What a tween does at the end of a cycle: stop, start again from the beginning, or turn round.
enum class LoopType : uint8_t { None, Loop, PingPong };

/// What a tween drives; an object has at most one running tween of each kind.
enum class TweenKind : uint8_t { Move, Rotate, Scale, Color };

template <>
struct EnumNames<Ease> {
  static constexpr std::array<std::pair<std::string_view, Ease>, 32> values{{
      {"linear", Ease::Linear},
      {"spring", Ease::Spring},
      {"easeInQuad", Ease::InQuad},
      {"easeOutQuad", Ease::OutQuad},
      {"easeInOutQuad", Ease::InOutQuad},
      {"easeInCubic", Ease::InCubic},
      {"easeOutCubic", Ease::OutCubic},
      {"easeInOutCubic", Ease::InOutCubic},
      {"easeInQuart", Ease::InQuart},
      {"easeOutQuart", Ease::OutQuart},
      {"easeInOutQuart", Ease::InOutQuart},
      {"easeInQuint", Ease::InQuint},
      {"easeOutQuint", Ease::OutQuint},
      {"easeInOutQuint", Ease::InOutQuint},
      {"easeInSine", Ease::InSine},
      {"easeOutSine", Ease::OutSine},
      {"easeInOutSine", Ease::InOutSine},
      {"easeInExpo", Ease::InExpo},
      {"easeOutExpo", Ease::OutExpo},
      {"easeInOutExpo", Ease::InOutExpo},
      {"easeInCirc", Ease::InCirc},
      {"easeOutCirc", Ease::OutCirc},
      {"easeInOutCirc", Ease::InOutCirc},
      {"easeInBack", Ease::InBack},
      {"easeOutBack", Ease::OutBack},
      {"easeInOutBack", Ease::InOutBack},
      {"easeInElastic", Ease::InElastic},
      {"easeOutElastic", Ease::OutElastic},
      {"easeInOutElastic", Ease::InOutElastic},
      {"easeInBounce", Ease::InBounce},
      {"easeOutBounce", Ease::OutBounce},
      {"easeInOutBounce", Ease::InOutBounce},
  }};
};

template <>
struct EnumNames<LoopType> {
  static constexpr std::array<std::pair<std::string_view, LoopType>, 3> values{{
      {"none", LoopType::None},
      {"loop", LoopType::Loop},
      {"pingPong", LoopType::PingPong},
  }};
};

/// The curve named `name`, in any letter case. A name that is missing, unknown or not usable for a curve
/// (`punch`) gives `easeOutExpo`; `known` (when given) says whether the name was one of the curves.
Ease ParseEase(std::string_view name, bool* known = nullptr);
/// The loop mode named `name`, in any letter case; anything else gives `none`.
LoopType ParseLoopType(std::string_view name, bool* known = nullptr);
/// The name scene files use for a curve ("easeOutBack").
std::string_view EaseName(Ease ease);
/// "move", "rotate", "scale" or "colour", for messages.
std::string_view TweenKindName(TweenKind kind);

}  // namespace engine

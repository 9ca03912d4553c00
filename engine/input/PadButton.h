#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <utility>

namespace engine {

template <typename E>
struct EnumNames;

/// The buttons of a game pad, by where they sit on a common pad: A is the bottom face button (confirm), B
/// the right one (the device's back key), X the left one, Y the top one.
enum class PadButton : uint8_t {
  None = 0,
  A,
  B,
  X,
  Y,
  Back,
  Guide,
  Start,
  LeftStick,
  RightStick,
  LeftShoulder,
  RightShoulder,
  DPadUp,
  DPadDown,
  DPadLeft,
  DPadRight,
  Count
};

inline constexpr size_t kPadButtonCount = static_cast<size_t>(PadButton::Count);

/// The axes of a game pad: the sticks from -1 to 1 (x to the right, y upwards), the triggers from 0 (let go)
/// to 1 (pulled all the way).
enum class PadAxis : uint8_t { LeftX, LeftY, RightX, RightY, LeftTrigger, RightTrigger, Count };

inline constexpr size_t kPadAxisCount = static_cast<size_t>(PadAxis::Count);

template <>
struct EnumNames<PadButton> {
  static constexpr std::array<std::pair<std::string_view, PadButton>, kPadButtonCount> values{{
      {"None", PadButton::None},
      {"A", PadButton::A},
      {"B", PadButton::B},
      {"X", PadButton::X},
      {"Y", PadButton::Y},
      {"Back", PadButton::Back},
      {"Guide", PadButton::Guide},
      {"Start", PadButton::Start},
      {"LeftStick", PadButton::LeftStick},
      {"RightStick", PadButton::RightStick},
      {"LeftShoulder", PadButton::LeftShoulder},
      {"RightShoulder", PadButton::RightShoulder},
      {"DPadUp", PadButton::DPadUp},
      {"DPadDown", PadButton::DPadDown},
      {"DPadLeft", PadButton::DPadLeft},
      {"DPadRight", PadButton::DPadRight},
  }};
  static_assert(values.back().first == "DPadRight",
                "every button needs its name, in the order of the enumeration");
};

}  // namespace engine

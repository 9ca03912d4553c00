#pragma once
#include <optional>

namespace game {

/// The escort: the range within which the escorted craft's point counts as reached, by level; none where
/// the level has no escort.
constexpr std::optional<float> EscortRange(int level) {
  switch (level) {
    case 1:
      return 30.0f;
    case 6:
      return 45.0f;
    case 9:
      return 55.0f;
    default:
      return std::nullopt;
  }
}

}  // namespace game

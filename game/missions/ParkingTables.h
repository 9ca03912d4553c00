#pragma once
#include <array>
#include <optional>

namespace game {

/// The turn, in degrees, the vehicle must hold against the parking point: the vertical-axis angle of the
/// vehicle minus that of the point, not wrapped, bounds included.
struct TurnWindow {
  float from, to;
  constexpr bool Holds(float difference) const { return difference >= from && difference <= to; }
};

/// The mooring of level 3 is a bow-in berth; every other bay takes the vehicle side on.
constexpr TurnWindow ParkingTurnWindow(int level) {
  return level == 3 ? TurnWindow{0, 95} : TurnWindow{80, 185};
}

/// Distances from the parking point: in range up to `kParkedRange` (the bar fills), out of reach from
/// `kParkingLost` (the bar empties); between them the bar keeps its state.
inline constexpr float kParkedRange = 2;
inline constexpr float kParkingLost = 5;

/// How a parked vehicle ends its level, by level (index = level; empty = nothing beyond the freeze).
enum class ParkedEnding {
  None,      ///< levels 4 and 5: freeze and hide only
  Latched,   ///< levels 1 to 3: once, the win follows
  Staged,    ///< levels 6 to 10: the next stage, or the win at the last one
  Deferred,  ///< levels 11 to 15: once, the result later without marking the level won
};

/// The staged levels: how many parkings they have, and below which stage parking takes the point away
/// (the stages at and above it only bring the cut-scene object on; more than `stages`: every stage does).
struct ParkingStages {
  int stages;
  int pointsOffBelow;
};

inline constexpr int kLastLevel = 15;

constexpr ParkedEnding EndingOfParking(int level) {
  if (level >= 1 && level <= 3) return ParkedEnding::Latched;
  if (level >= 6 && level <= 10) return ParkedEnding::Staged;
  if (level >= 11 && level <= kLastLevel) return ParkedEnding::Deferred;
  return ParkedEnding::None;
}

inline constexpr std::array<std::optional<ParkingStages>, 11> kParkingStages = {{
    {},
    {},
    {},
    {},
    {},
    {},
    ParkingStages{2, 99},  // 6
    ParkingStages{2, 0},   // 7
    ParkingStages{3, 99},  // 8
    ParkingStages{3, 0},   // 9
    ParkingStages{4, 3},   // 10
}};

constexpr std::optional<ParkingStages> StagesOfParking(int level) {
  return level >= 0 && level < static_cast<int>(kParkingStages.size()) ? kParkingStages[level]
                                                                       : std::optional<ParkingStages>{};
}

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

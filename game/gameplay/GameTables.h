#pragma once
#include <array>
#include <optional>

#include "engine/tween/TweenTypes.h"

namespace game {

/// Where the craft starts in a level: local position and a turn about the vertical axis, in degrees.
struct StartPose {
  float x, y, z, turn;
};

/// Index = level; empty = leave the craft where the scene put it (levels 13 to 15).
inline constexpr std::array<std::optional<StartPose>, 16> kStartPose = {{
    std::nullopt,
    StartPose{337.25f, 32.53f, 59.2f, -97.2f},
    StartPose{181.65f, 32.53f, 59.9f, -90},
    StartPose{76.7f, 32.53f, 109, 90},
    StartPose{267.4f, 32.53f, 117.25f, 90},
    StartPose{199.5f, 32.53f, 166.8f, -90},
    StartPose{208.75f, 32.53f, 217, 90},
    StartPose{47.5f, 32.53f, 270.05f, -11.05f},
    StartPose{318.55f, 32.53f, 360.13f, -78},
    StartPose{340, 32.5f, 60, -97},  // level 9 starts a little lower
    StartPose{152.6f, 32.53f, 122.7f, 90},
    StartPose{106.4f, 32.53f, 162, -90},
    StartPose{276.78f, 32.53f, 256.1f, -90},
    std::nullopt,
    std::nullopt,
    std::nullopt,
}};

inline std::optional<StartPose> StartPoseOf(int level) {
  return level >= 1 && level <= 15 ? kStartPose[level] : std::nullopt;
}

/// Seconds on the countdown of each level; index = level.
inline constexpr std::array<float, 16> kCountdown = {0,   130, 200, 200, 120, 110, 110, 110,
                                                     100, 90,  110, 110, 240, 110, 110, 185};

/// The countdown of a level 1 to 15, none for other numbers.
inline std::optional<float> CountdownOf(int level) {
  if (level < 1 || level > 15) return std::nullopt;
  return kCountdown[level];
}

/// A dialog waiting off-screen and sliding to its place, in local space.
struct DialogSlide {
  bool alongY;
  float target;
  float seconds;
  engine::Ease ease;
};

inline constexpr DialogSlide kLevelCompleteSlide{true, 0, 1, engine::Ease::InCubic};
inline constexpr DialogSlide kFailureSlide{false, 0, 1, engine::Ease::InOutQuad};
inline constexpr DialogSlide kTimeOverSlide{false, 0, 1, engine::Ease::InOutQuad};
inline constexpr DialogSlide kPauseSlideIn{false, 0, 0, engine::Ease::InOutQuad};
inline constexpr DialogSlide kPauseSlideOut{false, 15, 0.2f, engine::Ease::InOutQuad};

/// How a cut-scene ends after its wait.
enum class CutSceneEnding { A, B, C, D, E };

/// The cut-scene before a level's result: the camera shown (1 to 7; 0 = chosen by control set, level 8),
/// whether the time scale goes back to 1, the object whose animation plays, the wait in game time and the
/// ending.
struct CutScene {
  int camera;
  bool timeScaleToOne;
  const char* animationObject;
  float wait;
  CutSceneEnding ending;
};

inline constexpr const char* kIceCream = "Ice cream Cycle With Baby";
inline constexpr const char* kMilk = "Milk Animation";

/// Index = level 1 to 10.
inline constexpr std::array<CutScene, 11> kCutScene = {{
    {0, false, nullptr, 0, CutSceneEnding::A},
    {1, true, kIceCream, 4, CutSceneEnding::A},
    {2, true, kIceCream, 4, CutSceneEnding::B},
    {3, true, kIceCream, 4, CutSceneEnding::B},
    {4, false, kIceCream, 4, CutSceneEnding::B},
    {5, false, kIceCream, 4, CutSceneEnding::B},
    {6, true, kIceCream, 4, CutSceneEnding::B},
    {2, true, kIceCream, 4, CutSceneEnding::B},
    {0, true, kIceCream, 4, CutSceneEnding::C},
    {6, true, kMilk, 6.5f, CutSceneEnding::D},
    {5, true, kMilk, 6.5f, CutSceneEnding::E},
}};

inline const CutScene* CutSceneOf(int level) {
  return level >= 1 && level <= 10 ? &kCutScene[level] : nullptr;
}

/// Level 8's camera by control set: 1 → 6, 2 → 4, 3 → 3; 0 = none.
inline int Level8CutSceneCamera(int controlSet) {
  switch (controlSet) {
    case 1:
      return 6;
    case 2:
      return 4;
    case 3:
      return 3;
    default:
      return 0;
  }
}

/// The cut-scene camera the level-complete dialog puts away: levels 1 to 5 their own, 6 to 9 the seventh; 0
/// none.
inline int CutSceneCameraClosedByDialog(int level) {
  if (level >= 1 && level <= 5) return level;
  if (level >= 6 && level <= 9) return 7;
  return 0;
}

}  // namespace game

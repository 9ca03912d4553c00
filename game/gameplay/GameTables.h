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
    StartPose{.x = 337.25f, .y = 32.53f, .z = 59.2f, .turn = -97.2f},
    StartPose{.x = 181.65f, .y = 32.53f, .z = 59.9f, .turn = -90},
    StartPose{.x = 76.7f, .y = 32.53f, .z = 109, .turn = 90},
    StartPose{.x = 267.4f, .y = 32.53f, .z = 117.25f, .turn = 90},
    StartPose{.x = 199.5f, .y = 32.53f, .z = 166.8f, .turn = -90},
    StartPose{.x = 208.75f, .y = 32.53f, .z = 217, .turn = 90},
    StartPose{.x = 47.5f, .y = 32.53f, .z = 270.05f, .turn = -11.05f},
    StartPose{.x = 318.55f, .y = 32.53f, .z = 360.13f, .turn = -78},
    StartPose{.x = 340, .y = 32.5f, .z = 60, .turn = -97},  // level 9 starts a little lower
    StartPose{.x = 152.6f, .y = 32.53f, .z = 122.7f, .turn = 90},
    StartPose{.x = 106.4f, .y = 32.53f, .z = 162, .turn = -90},
    StartPose{.x = 276.78f, .y = 32.53f, .z = 256.1f, .turn = -90},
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
enum class CutSceneEnding {
  ShowDialog,               ///< `go_KivoCamera` comes back on and the level-complete dialog opens
  ShowDialogAtNormalSpeed,  ///< the same, with the time scale back to 1 first
  HandOverToTruck,          ///< level 8, first control set: back to the main camera and on with the truck
  ReleaseFlatbed,           ///< level 9: back to the main camera with the flatbed truck let go
  BackToMainCamera,         ///< level 10: the fifth cut-scene camera gives way to the main camera
};

/// The cut-scene before a level's result: the camera shown (1 to 7; 0 = chosen by control set, level 8),
/// whether the time scale goes back to 1, the object whose animation plays, the wait in game time and the
/// ending.
struct CutScene {
  int camera = 0;
  bool timeScaleToOne = false;
  const char* animationObject = nullptr;
  float wait = 0;
  CutSceneEnding ending = CutSceneEnding::ShowDialog;
};

inline constexpr const char* kIceCream = "Ice cream Cycle With Baby";
inline constexpr const char* kMilk = "Milk Animation";

/// Index = level 1 to 10.
inline constexpr std::array<CutScene, 11> kCutScene = {{
    {.camera = 0, .ending = CutSceneEnding::ShowDialog},  // no level 0
    {.camera = 1,
     .timeScaleToOne = true,
     .animationObject = kIceCream,
     .wait = 4,
     .ending = CutSceneEnding::ShowDialog},
    {.camera = 2,
     .timeScaleToOne = true,
     .animationObject = kIceCream,
     .wait = 4,
     .ending = CutSceneEnding::ShowDialogAtNormalSpeed},
    {.camera = 3,
     .timeScaleToOne = true,
     .animationObject = kIceCream,
     .wait = 4,
     .ending = CutSceneEnding::ShowDialogAtNormalSpeed},
    {.camera = 4, .animationObject = kIceCream, .wait = 4, .ending = CutSceneEnding::ShowDialogAtNormalSpeed},
    {.camera = 5, .animationObject = kIceCream, .wait = 4, .ending = CutSceneEnding::ShowDialogAtNormalSpeed},
    {.camera = 6,
     .timeScaleToOne = true,
     .animationObject = kIceCream,
     .wait = 4,
     .ending = CutSceneEnding::ShowDialogAtNormalSpeed},
    {.camera = 2,
     .timeScaleToOne = true,
     .animationObject = kIceCream,
     .wait = 4,
     .ending = CutSceneEnding::ShowDialogAtNormalSpeed},
    {.camera = 0,
     .timeScaleToOne = true,
     .animationObject = kIceCream,
     .wait = 4,
     .ending = CutSceneEnding::HandOverToTruck},
    {.camera = 6,
     .timeScaleToOne = true,
     .animationObject = kMilk,
     .wait = 6.5f,
     .ending = CutSceneEnding::ReleaseFlatbed},
    {.camera = 5,
     .timeScaleToOne = true,
     .animationObject = kMilk,
     .wait = 6.5f,
     .ending = CutSceneEnding::BackToMainCamera},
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

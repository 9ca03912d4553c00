#pragma once
#include <array>
#include <string_view>

namespace game {

/// How a goal point ends the level or its stage.
enum class GoalEnding {
  Plain,            ///< celebrate, freeze and play the winning animation, then the dialog
  GatedStageFade,   ///< fade out and in, unless the level is lost, timed out or paused
  StageFade,        ///< fade out and in whatever the state
  MapMarkerFade,    ///< take the mini-map markers off two charts, then fade
  ImmediateResult,  ///< the result at once
  TruckStageFade,   ///< freeze the truck and fade; the craft and the HUD stay
  FinishLine,       ///< spin the craft under a raised camera, then the result
  TruckStop,        ///< freeze the truck, put the level away, then the result
};

/// One row of the goal table: the goal object's name, the level it counts in, the one-shot latch it uses
/// (0 = `check`, 1 = `check1` ... 4 = `check4`), its ending and what that ending does besides.
struct GoalRow {
  std::string_view name;
  int level;
  int latch;
  GoalEnding ending;
  bool dragsCraft = false;   ///< Plain: the craft's drag goes to 10, so it stops where it crossed
  bool marksWon = false;     ///< GatedStageFade: the level counts as won before the fade
  bool resetsFades = false;  ///< TruckStageFade: the fade values go back to the start
};

inline constexpr std::array<GoalRow, 28> kGoals = {{
    {.name = "1", .level = 1, .latch = 0, .ending = GoalEnding::Plain, .dragsCraft = true},
    {.name = "2", .level = 2, .latch = 1, .ending = GoalEnding::Plain},
    {.name = "3", .level = 3, .latch = 2, .ending = GoalEnding::Plain},
    {.name = "4", .level = 4, .latch = 1, .ending = GoalEnding::Plain},
    {.name = "5", .level = 5, .latch = 3, .ending = GoalEnding::Plain},
    {.name = "6", .level = 6, .latch = 0, .ending = GoalEnding::Plain},
    {.name = "7", .level = 7, .latch = 1, .ending = GoalEnding::Plain},
    {.name = "8", .level = 8, .latch = 1, .ending = GoalEnding::Plain},
    {.name = "9", .level = 9, .latch = 2, .ending = GoalEnding::Plain},
    {.name = "10", .level = 10, .latch = 2, .ending = GoalEnding::Plain},
    {.name = "11", .level = 11, .latch = 1, .ending = GoalEnding::Plain},
    {.name = "12", .level = 12, .latch = 3, .ending = GoalEnding::Plain},
    {.name = "81complete", .level = 8, .latch = 1, .ending = GoalEnding::GatedStageFade, .marksWon = true},
    {.name = "9complete", .level = 9, .latch = 2, .ending = GoalEnding::GatedStageFade},
    {.name = "91complete", .level = 9, .latch = 1, .ending = GoalEnding::GatedStageFade, .marksWon = true},
    {.name = "10complete", .level = 10, .latch = 2, .ending = GoalEnding::GatedStageFade},
    {.name = "11complete", .level = 10, .latch = 1, .ending = GoalEnding::GatedStageFade, .marksWon = true},
    {.name = "11complete", .level = 11, .latch = 0, .ending = GoalEnding::StageFade},
    {.name = "12complete", .level = 12, .latch = 3, .ending = GoalEnding::MapMarkerFade},
    {.name = "13complete", .level = 12, .latch = 0, .ending = GoalEnding::ImmediateResult},
    {.name = "Collider6", .level = 6, .latch = 2, .ending = GoalEnding::TruckStageFade, .resetsFades = true},
    {.name = "Finish Line", .level = 7, .latch = 1, .ending = GoalEnding::FinishLine},
    {.name = "Collider72", .level = 7, .latch = 2, .ending = GoalEnding::TruckStop},
    {.name = "Collider4", .level = 7, .latch = 0, .ending = GoalEnding::TruckStageFade},
    {.name = "Collider1", .level = 8, .latch = 1, .ending = GoalEnding::TruckStageFade},
    {.name = "Finish Line", .level = 8, .latch = 2, .ending = GoalEnding::FinishLine},
    {.name = "Collider4", .level = 8, .latch = 3, .ending = GoalEnding::TruckStageFade, .resetsFades = true},
    {.name = "Collider8", .level = 8, .latch = 4, .ending = GoalEnding::TruckStageFade, .resetsFades = true},
}};

/// What the black screen hides in a stage: a stage object taken away (destroyed or made inactive), another
/// placed at (x, -5, z) turned `turn` degrees about the vertical axis (`placed` < 0: none), and whether the
/// fade values go back to the start.
struct StagePlacement {
  bool destroy = false;
  int removed = -1;
  int placed = -1;
  float x = 0, z = 0, turn = 0;
  bool resetFade = false;
};

/// Index = level 1 to 10; [0] while `GameManager.count` is 1, [1] otherwise.
inline constexpr std::array<std::array<StagePlacement, 2>, 11> kStagePlacement = {{
    {{{.removed = -1, .placed = -1}, {.removed = -1, .placed = -1}}},
    {{{.removed = 0, .placed = 1, .x = 422.84f, .z = 527.43f, .turn = 90},
      {.removed = 0, .placed = 1, .x = 422.84f, .z = 527.43f, .turn = 90}}},
    {{{.removed = 2, .placed = 3, .x = 377.75f, .z = 467.5f, .turn = 90},
      {.removed = 2, .placed = 3, .x = 377.75f, .z = 467.5f, .turn = 90}}},
    {{{.destroy = true, .removed = 4, .placed = 5, .x = 373.5f, .z = 465.5f, .turn = 270},
      {.removed = 6, .placed = 8, .x = 288.63f, .z = 458.75f, .turn = 180, .resetFade = true}}},
    {{{.removed = 9, .placed = -1}, {.removed = 9, .placed = -1}}},
    {{{.removed = 11, .placed = 1, .x = 422.84f, .z = 527.43f, .turn = 90},
      {.removed = 11, .placed = 1, .x = 422.84f, .z = 527.43f, .turn = 90}}},
    {{{.destroy = true, .removed = 12, .placed = 8, .x = 462, .z = 386.2f, .turn = 90},
      {.removed = 13, .placed = 8, .x = 602.6f, .z = 524, .turn = 90, .resetFade = true}}},
    {{{.destroy = true, .removed = 15, .placed = 1, .x = 422.84f, .z = 527.43f, .turn = 90},
      {.removed = 16, .placed = 3, .x = 377.75f, .z = 467.5f, .turn = 90, .resetFade = true}}},
    {{{.destroy = true, .removed = 18, .placed = 8, .x = 290, .z = 400, .turn = 180},
      {.removed = 19, .placed = 8, .x = 625, .z = 416.23f, .turn = 0, .resetFade = true}}},
    {{{.destroy = true, .removed = 21, .placed = -1},
      {.removed = 23, .placed = 1, .x = 422.84f, .z = 527.43f, .turn = 90, .resetFade = true}}},
    {{{.destroy = true, .removed = 25, .placed = 8, .x = 575.3f, .z = 600, .turn = 90},
      {.removed = 26, .placed = 8, .x = 462, .z = 386.2f, .turn = 90, .resetFade = true}}},
}};

/// After the fade: the stage object shown, and whether the second stage (`unhide1`) or the result (`wait`)
/// follows after `delay` seconds.
struct StageAfterFade {
  int shown = -1;
  bool secondStage = false;
  float delay = 0;
};

/// Index = level 1 to 10; [0] while `count` is 1, [1] otherwise.
inline constexpr std::array<std::array<StageAfterFade, 2>, 11> kAfterFade = {{
    {{{.shown = -1, .delay = 0}, {.shown = -1, .delay = 0}}},
    {{{.shown = 1, .delay = 3}, {.shown = 1, .delay = 3}}},
    {{{.shown = 3, .delay = 3}, {.shown = 3, .delay = 3}}},
    {{{.shown = 5, .secondStage = true, .delay = 3}, {.shown = 8, .delay = 3}}},
    {{{.shown = 10, .delay = 4}, {.shown = 10, .delay = 4}}},
    {{{.shown = 1, .delay = 3}, {.shown = 1, .delay = 3}}},
    {{{.shown = 8, .secondStage = true, .delay = 4}, {.shown = 8, .delay = 4}}},
    {{{.shown = 1, .secondStage = true, .delay = 3}, {.shown = 3, .delay = 4}}},
    {{{.shown = 8, .secondStage = true, .delay = 4}, {.shown = 8, .delay = 4}}},
    {{{.shown = 22, .secondStage = true, .delay = 5}, {.shown = 1, .delay = 3}}},
    {{{.shown = 8, .secondStage = true, .delay = 4}, {.shown = 8, .delay = 4}}},
}};

/// The second stage of levels 6 to 10: the stage object put away and the two shown; level 7 also shows `man`.
struct SecondStage {
  int removed;
  int shownA, shownB;
};

/// Index = level - 6.
inline constexpr std::array<SecondStage, 5> kSecondStage = {{
    {.removed = 8, .shownA = 13, .shownB = 14},
    {.removed = 1, .shownA = 16, .shownB = 17},
    {.removed = 8, .shownA = 19, .shownB = 20},
    {.removed = 23, .shownA = 24, .shownB = 25},
    {.removed = 8, .shownA = 26, .shownB = 27},
}};

}  // namespace game

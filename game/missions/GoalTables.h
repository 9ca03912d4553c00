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
/// (0 = `check`, 1 = `check1` ... 4 = `check4`) and its ending.
struct GoalRow {
  std::string_view name;
  int level;
  int latch;
  GoalEnding ending;
  bool flag;  ///< Plain: drag 10 on the craft; GatedStageFade: also marks the level won; TruckStageFade:
              ///< reset fades
};

inline constexpr std::array<GoalRow, 28> kGoals = {{
    {"1", 1, 0, GoalEnding::Plain, true},
    {"2", 2, 1, GoalEnding::Plain, false},
    {"3", 3, 2, GoalEnding::Plain, false},
    {"4", 4, 1, GoalEnding::Plain, false},
    {"5", 5, 3, GoalEnding::Plain, false},
    {"6", 6, 0, GoalEnding::Plain, false},
    {"7", 7, 1, GoalEnding::Plain, false},
    {"8", 8, 1, GoalEnding::Plain, false},
    {"9", 9, 2, GoalEnding::Plain, false},
    {"10", 10, 2, GoalEnding::Plain, false},
    {"11", 11, 1, GoalEnding::Plain, false},
    {"12", 12, 3, GoalEnding::Plain, false},
    {"81complete", 8, 1, GoalEnding::GatedStageFade, true},
    {"9complete", 9, 2, GoalEnding::GatedStageFade, false},
    {"91complete", 9, 1, GoalEnding::GatedStageFade, true},
    {"10complete", 10, 2, GoalEnding::GatedStageFade, false},
    {"11complete", 10, 1, GoalEnding::GatedStageFade, true},
    {"11complete", 11, 0, GoalEnding::StageFade, false},
    {"12complete", 12, 3, GoalEnding::MapMarkerFade, false},
    {"13complete", 12, 0, GoalEnding::ImmediateResult, false},
    {"Collider6", 6, 2, GoalEnding::TruckStageFade, true},
    {"Finish Line", 7, 1, GoalEnding::FinishLine, false},
    {"Collider72", 7, 2, GoalEnding::TruckStop, false},
    {"Collider4", 7, 0, GoalEnding::TruckStageFade, false},
    {"Collider1", 8, 1, GoalEnding::TruckStageFade, false},
    {"Finish Line", 8, 2, GoalEnding::FinishLine, false},
    {"Collider4", 8, 3, GoalEnding::TruckStageFade, true},
    {"Collider8", 8, 4, GoalEnding::TruckStageFade, true},
}};

/// What the black screen hides in a stage: a stage object taken away (destroyed or made inactive), another
/// placed at (x, -5, z) turned `turn` degrees about the vertical axis (`placed` < 0: none), and whether the
/// fade values go back to the start.
struct StagePlacement {
  bool destroy;
  int removed;
  int placed;
  float x, z, turn;
  bool resetFade;
};

/// Index = level 1 to 10; [0] while `GameManager.count` is 1, [1] otherwise.
inline constexpr std::array<std::array<StagePlacement, 2>, 11> kStagePlacement = {{
    {{{false, -1, -1, 0, 0, 0, false}, {false, -1, -1, 0, 0, 0, false}}},
    {{{false, 0, 1, 422.84f, 527.43f, 90, false}, {false, 0, 1, 422.84f, 527.43f, 90, false}}},
    {{{false, 2, 3, 377.75f, 467.5f, 90, false}, {false, 2, 3, 377.75f, 467.5f, 90, false}}},
    {{{true, 4, 5, 373.5f, 465.5f, 270, false}, {false, 6, 8, 288.63f, 458.75f, 180, true}}},
    {{{false, 9, -1, 0, 0, 0, false}, {false, 9, -1, 0, 0, 0, false}}},
    {{{false, 11, 1, 422.84f, 527.43f, 90, false}, {false, 11, 1, 422.84f, 527.43f, 90, false}}},
    {{{true, 12, 8, 462, 386.2f, 90, false}, {false, 13, 8, 602.6f, 524, 90, true}}},
    {{{true, 15, 1, 422.84f, 527.43f, 90, false}, {false, 16, 3, 377.75f, 467.5f, 90, true}}},
    {{{true, 18, 8, 290, 400, 180, false}, {false, 19, 8, 625, 416.23f, 0, true}}},
    {{{true, 21, -1, 0, 0, 0, false}, {false, 23, 1, 422.84f, 527.43f, 90, true}}},
    {{{true, 25, 8, 575.3f, 600, 90, false}, {false, 26, 8, 462, 386.2f, 90, true}}},
}};

/// After the fade: the stage object shown, and whether the second stage (`unhide1`) or the result (`wait`)
/// follows after `delay` seconds.
struct StageAfterFade {
  int shown;
  bool secondStage;
  float delay;
};

/// Index = level 1 to 10; [0] while `count` is 1, [1] otherwise.
inline constexpr std::array<std::array<StageAfterFade, 2>, 11> kAfterFade = {{
    {{{-1, false, 0}, {-1, false, 0}}},
    {{{1, false, 3}, {1, false, 3}}},
    {{{3, false, 3}, {3, false, 3}}},
    {{{5, true, 3}, {8, false, 3}}},
    {{{10, false, 4}, {10, false, 4}}},
    {{{1, false, 3}, {1, false, 3}}},
    {{{8, true, 4}, {8, false, 4}}},
    {{{1, true, 3}, {3, false, 4}}},
    {{{8, true, 4}, {8, false, 4}}},
    {{{22, true, 5}, {1, false, 3}}},
    {{{8, true, 4}, {8, false, 4}}},
}};

/// The second stage of levels 6 to 10: the stage object put away and the two shown; level 7 also shows `man`.
struct SecondStage {
  int removed;
  int shownA, shownB;
};

/// Index = level - 6.
inline constexpr std::array<SecondStage, 5> kSecondStage = {{
    {8, 13, 14},
    {1, 16, 17},
    {8, 19, 20},
    {23, 24, 25},
    {8, 26, 27},
}};

}  // namespace game

#pragma once
#include <array>

namespace game {

/// One ramming enemy of a level: its slot in the bar, fire and car lists, the damage of a fast ram (above
/// 40) and of a slow one, and the fill below which it burns. A slot of -1: the level has no such enemy.
struct EnemySlot {
  int slot = -1;
  float fast = 0;
  float slow = 0;
  float burnBelow = 0;
};

inline constexpr int kEnemiesPerLevel = 5;
inline constexpr float kFastRam = 40;

namespace enemy_rows {
inline constexpr EnemySlot kNone{};
inline constexpr std::array<EnemySlot, kEnemiesPerLevel> kNoEnemies{};
}  // namespace enemy_rows

/// Index = level, then enemy 1 to 5.
inline constexpr std::array<std::array<EnemySlot, kEnemiesPerLevel>, 16> kEnemySlots = {{
    enemy_rows::kNoEnemies,
    {{{0, 0.333f, 0.25f, 0.3f}}},
    {{{1, 0.333f, 0.25f, 0.3f}, {2, 0.333f, 0.25f, 0.3f}}},
    enemy_rows::kNoEnemies,
    {{{3, 0.33f, 0.25f, 0.25f}, {4, 0.333f, 0.25f, 0.25f}}},
    {{{5, 0.333f, 0.25f, 0.25f}, {6, 0.333f, 0.25f, 0.25f}, {7, 0.333f, 0.25f, 0.3f}}},
    enemy_rows::kNoEnemies,
    {{{8, 0.333f, 0.25f, 0.25f}, {9, 0.333f, 0.25f, 0.25f}, {10, 0.333f, 0.25f, 0.3f}}},
    {{{11, 0.333f, 0.25f, 0.25f},
      {12, 0.333f, 0.25f, 0.25f},
      {13, 0.333f, 0.25f, 0.3f},
      {14, 0.333f, 0.25f, 0.3f}}},
    enemy_rows::kNoEnemies,
    {{{15, 0.333f, 0.333f, 0.25f},
      {16, 0.333f, 0.333f, 0.25f},
      {17, 0.333f, 0.333f, 0.3f},
      {18, 0.333f, 0.333f, 0.3f}}},
    enemy_rows::kNoEnemies,
    {{{19, 0.5f, 0.333f, 0.25f},
      {20, 0.5f, 0.333f, 0.25f},
      {21, 0.5f, 0.333f, 0.3f},
      {22, 0.25f, 0.333f, 0.3f},
      {23, 0.5f, 0.333f, 0.3f}}},
    enemy_rows::kNoEnemies,
    enemy_rows::kNoEnemies,
    enemy_rows::kNoEnemies,
}};

/// Enemy k (1 to 5) of the level; kNone outside the table.
constexpr const EnemySlot& EnemyOf(int level, int k) {
  if (level < 0 || level >= static_cast<int>(kEnemySlots.size()) || k < 1 || k > kEnemiesPerLevel)
    return enemy_rows::kNone;
  return kEnemySlots[level][k - 1];
}

/// How many destroyed enemies reveal the level's finish; 0 for none.
constexpr int EnemiesForFinish(int level) {
  if (level <= 4) return 2;
  if (level <= 7) return 3;
  if (level <= 10) return 4;
  if (level == 12) return 5;
  return 0;
}

}  // namespace game

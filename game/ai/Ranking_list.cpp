/*
 * Fills the shared places front to back, each name once, and refuses names when full.
 */
#include "game/ai/Ranking_list.h"

namespace game {

bool Ranking_list::Enter(const std::string& name) {
  for (const auto& n : NAMES_)
    if (n && *n == name) return false;
  for (auto& n : NAMES_)
    if (!n) {
      n = name;
      return true;
    }
  return false;
}

void Ranking_list::Clear() {
  RANKS_ = {};
  NAMES_ = {};
}

}  // namespace game

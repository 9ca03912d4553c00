/*
 * Each frame, counts the names ranked ahead of the player and settles the race once.
 */
#include "game/ai/RaceResult.h"

#include "engine/core/GameObject.h"
#include "game/ai/Ranking_list.h"
#include "game/common/SceneSwitches.h"
#include "game/missions/FailureSteps.h"

namespace game {

void RaceResult::Update() {
  if (decided_ || !player) return;
  const std::string& name = player->name();
  int ahead = 0;
  for (const auto& place : Ranking_list::NAMES_) {
    // Places fill from the front, so the first absent one ends the list.
    if (!place) break;
    if (*place == name) {
      decided_ = true;
      // With three riders, two names ahead still wins; three ahead loses.
      won_ = ahead < riders;
      break;
    }
    ++ahead;
  }
  if (!decided_ && ahead >= riders && riders > 0) decided_ = true;
  if (!decided_) return;
  if (won_) {
    for (const auto& o : open) scene::SetActive(o, true);
    for (const auto& o : close) scene::SetActive(o, false);
  } else if (failure::MayEnd()) {
    failure::Lose();
  }
}

}  // namespace game

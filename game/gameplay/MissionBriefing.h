#pragma once
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"

namespace game {

/// The briefing panel's text for the level being played: when the panel's text object first shows, the entry
/// of `texts` for `GameManager.i_CurrentLevel` (the first entry is level 1's) replaces the text; a level with
/// no entry, or an empty one, keeps the text the scene gives.
class MissionBriefing : public engine::Behaviour {
 public:
  std::vector<std::string> texts;

  void Awake() override;
};

}  // namespace game

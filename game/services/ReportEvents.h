#pragma once
#include "engine/core/Behaviour.h"

namespace game {

/// Reports fixed analytics events from on-screen buttons; the level number goes with them.
class ReportEvents : public engine::Behaviour {
 public:
  int levelNo = 0;

  void PlayClicked();
  void LevelClicked(int levelNoSelected);
  void PauseClicked();
  void ResumeClicked();
  void Levelfailed();
  void LevelCleared();
  void GameplayStarted();
  void GameQuited();
};

}  // namespace game

#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace game {

/// On the very first play, holds the level back behind the tutorial pages, then the ready and objective
/// panels; on later plays only the objective panel comes first.
class TutorialScript : public engine::Behaviour {
 public:
  static inline TutorialScript* instance = nullptr;

  engine::Ref<engine::GameObject> TutorialPanel;
  engine::Ref<engine::GameObject> SkipButton;
  engine::Ref<engine::GameObject> ReadyPanel;
  engine::Ref<engine::GameObject> ControlsCanvas;
  engine::Ref<engine::GameObject> Gameplay;
  engine::Ref<engine::GameObject> GameplayAllData;
  engine::Ref<engine::GameObject> Boat;
  engine::Ref<engine::GameObject> BGImage;
  engine::Ref<engine::GameObject> Objective;

  void Start() override;
  void OnDestroy() override;
  void TutorialBegins();
  engine::Routine ShowSkipLater();
  void skipButtonfunction();
  void StartGame();
  void ActiveGame();
};

}  // namespace game

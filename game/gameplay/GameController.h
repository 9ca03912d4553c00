#pragma once
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/common/SceneSwitches.h"

namespace game {

/// Turns the gameplay scene into the chosen level and runs it: the start, the countdown's end, the result
/// dialogs, pause and navigation. Lives on the object "GamePlay"; other scripts reach it there or through
/// `instance`.
class GameController : public engine::Behaviour {
 public:
  static inline GameController* instance = nullptr;

  /// The controller on the object "GamePlay" (found by name, as the mission scripts reach it), or none.
  static GameController* OfGamePlay();
  /// The result step every mission goal shares. While the level is lost, out of time or paused: the time-over
  /// dialog when it has been shown already (`check1` 1), otherwise the level-complete dialog falls due
  /// (`check1` 2) and is asked of the controller of "GamePlay". Otherwise the level-complete dialog of
  /// `controller`.
  static void SettleGoal(GameController* controller);

  // Set in the scene.
  engine::Ref<engine::GameObject> position;  ///< the player's craft; has a rigid body
  engine::Ref<engine::GameObject> Reset;     ///< the respawn marker
  std::vector<engine::Ref<engine::GameObject>> controls;
  std::vector<engine::Ref<engine::GameObject>> cars;
  std::vector<engine::Ref<engine::GameObject>> livebar;
  engine::Ref<engine::GameObject> cambtn;
  engine::Ref<engine::GameObject> truck;
  engine::Ref<engine::GameObject> bar;
  engine::Ref<engine::GameObject> ta;
  engine::Ref<engine::GameObject> map;
  std::vector<engine::Ref<engine::GameObject>> mapicon;
  engine::Ref<engine::GameObject> panel;
  engine::Ref<engine::GameObject> indicate;
  engine::Ref<engine::GameObject> Loading;
  engine::Ref<engine::GameObject> BGImage;
  engine::Ref<engine::GameObject> LoadingAd;
  engine::Ref<engine::GameObject> LoadingText;
  /// The game's page in the app store, opened by `rateus`.
  std::string storeUrl;

  // Set by the code.
  bool start = false;
  bool win = false;

  /// The start sequence, when the gameplay scene starts.
  void Start() override;
  /// The level-complete hand-over and the time-over check.
  void Update() override;
  void OnDestroy() override;

  // Level start.
  void GetLevels();
  void SetLevels();
  void OnStartLevel();
  void checking();
  void okbtn();
  void resetcar();
  void GetTransform(engine::GameObject* point);
  void camercc();

  // Countdown.
  void ShowTimeOver();
  void timeing();

  // Results.
  void ShowLevelCompleteDialog();
  void ShowGameOverDialog();
  void ShowLevelOverDialog();
  void ShowAnimation();
  engine::Routine DialogTimer();
  void camer();
  void camer11();
  void waitg();
  void FreeLevelUp();
  engine::Routine AddDelay();

  // Pause and navigation.
  void PauseBtnUp();
  void ResumeBtnUp();
  void ReplayBtnUp();
  void MenuBtnUp();
  void NextLevelBtnUp();
  void NextBtnActive();
  void rateus();
  void buttonClick();
  void EnableTimeScale();
  void times1();
  void DisableTimeScale();
  void times11();
  engine::Routine LoadingDelay();

  // Mission HUD.
  void ShowNewLevelInstructions();
  void indicat();

 private:
  /// The game-over and level-over dialogs: freeze the craft, hide the HUD and the controls, slide the dialog
  /// in.
  void ShowFailureDialog(const char* dialog, bool levelOver);
  scene::Hud HudParts() const;

  /// The pause dialog is on screen (from the pause that brought it in until resume), which alone holds a
  /// due win back.
  bool pauseDialogUp_ = false;
  /// What the pause dialog took off the screen, for resume to put back.
  scene::HudShown pausedHud_;
};

}  // namespace game

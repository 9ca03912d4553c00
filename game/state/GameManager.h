#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace game {

/// The state every script of every scene shares for as long as the game runs: the level being played, the
/// control mode, the countdown, the outcome flags of the running level and the counters mission scripts pass
/// to one another. Created on first use with the defaults below; never saved (level locks live in the
/// settings store).
class GameManager {
 public:
  /// The one state object, made on the first call.
  static GameManager& Instance();
  static inline GameManager* instance = nullptr;

  // Level and mode.
  int i_CurrentLevel = 1;
  int i_GameMode = 1;
  int i = 1;
  int cars = 0;

  // Countdown.
  float timer = 30;
  float f_Munites = 0;
  float f_Seconds = 0;
  bool b_IsTimeEnable = false;
  bool b_IsGameOver = false;
  bool blink = false;

  // Outcome of the running level.
  bool gamewin = false;
  bool gameover = false;
  bool timeover = false;
  bool time = false;
  bool pause = false;
  int check1 = 0;
  int popcheck = 0;
  bool b_IsDialogOpened = false;

  // Mission counters.
  int lives = 3;
  float barfilling = 1;
  int shoot = 15;
  bool shootcheck = false;
  int enemy = 0;
  int rings_collected = 0;
  int count = 1;
  int indicate = 1;
  bool up = false;
  bool down = false;
  bool falling = false;
  bool collision = false;
  bool firsttimetag = true;
  bool FadeProcess = false;
  bool water = false;
  bool showtag = true;
  bool playername = false;
  int current_Color = 1;

  // Objects of the gameplay scene, looked up by name when it starts; none when absent.
  engine::Ref<engine::GameObject> go_Level1, go_Level2, go_Level3, go_Level4, go_Level5, go_Level6, go_Level7,
      go_Level8, go_Level9, go_Level10, go_Level11, go_Level12, go_Level13, go_Level14, go_Level15;
  engine::Ref<engine::GameObject> go_Level1Camera, go_Level2Camera, go_Level3Camera, go_Level4Camera,
      go_Level5Camera, go_Level6Camera, go_Level7Camera;
  engine::Ref<engine::GameObject> go_MainCamera;
  engine::Ref<engine::GameObject> go_KivoCamera;
  engine::Ref<engine::GameObject> go_Timer;

  /// `go_Level<n>` for n in 1..15; a shared empty reference otherwise.
  engine::Ref<engine::GameObject>& LevelRoot(int n);
  /// `go_Level<n>Camera` for n in 1..7; a shared empty reference otherwise.
  engine::Ref<engine::GameObject>& LevelCamera(int n);

  /// Puts the per-level values back as the gameplay scene does when it starts (the countdown is set
  /// afterwards).
  void ResetLevelState();

  /// Forgets the state object, as a restart of the game would (tests start from fresh defaults).
  static void Discard();
};

}  // namespace game

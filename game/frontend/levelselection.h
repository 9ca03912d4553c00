#pragma once
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class AsyncOperation;
}

namespace game {

/// Scene 1: the numbered level buttons. Marks the open levels from their lock flags, pages through the
/// buttons with the arrows, lets the player pick an open level and, on Play, shows the loading panel, waits
/// (with an interstitial on the way) and loads the gameplay scene with a progress bar.
class levelselection : public engine::Behaviour {
 public:
  static inline levelselection* instance = nullptr;
  /// The levels that have a lock flag and a lock icon: 2 to 15 (level 1 is always open).
  static constexpr int kFirstLockedLevel = 2;
  static constexpr int kLastLevel = 15;

  engine::Ref<engine::GameObject> next;
  engine::Ref<engine::GameObject> back;
  engine::Ref<engine::GameObject> play1;
  std::vector<engine::Ref<engine::GameObject>> levels;  ///< entry k is level k + 1
  std::vector<engine::Ref<engine::GameObject>> locked;  ///< entry k covers level k + 2
  engine::Ref<engine::GameObject> loading;
  engine::Ref<engine::GameObject> bg;
  engine::Ref<engine::GameObject> filling;  ///< a clipped sprite
  engine::Ref<engine::GameObject> LoadingText;
  engine::Ref<engine::GameObject> LoadingAdText;
  int i = 0;  ///< page index
  int a = 0;  ///< forward page steps taken
  int level = 1;
  int levelselect = 1;
  std::shared_ptr<engine::AsyncOperation> bar;
  bool isok = false;

  /// Level 1 always; a later one while its "LEVEL_n_LOCKED" flag reads false.
  static bool IsOpen(int levelNumber);

  void Start() override;
  void Update() override;
  void OnDestroy() override;

  void select(int pNum);
  void ButtonScaling(int pNum);
  void Play();
  void wait();
  void backlevl();
  void next1();
  void back1();
  void stop();
  void stop1();
  void stop2();

 private:
  engine::Routine LoadingDelay();
  void ShowLevel(int index, bool shown);
  void PlaceRow(int first);
  void HidePlayIfLocked(int levelNumber);
};

}  // namespace game

#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

/// The card window form of scene 1: three level cards side by side that the arrows shift by one card,
/// opening on the window of the level last played. Tapping an open card starts it at once, Play starts the
/// chosen one; both fill the loading bar while the gameplay scene loads.
class levelselection1 : public engine::Behaviour {
 public:
  /// Cards shown by the window; the last window (9) shows cards 9, 10 and 11.
  static constexpr int kCards = 12;
  static constexpr int kLastWindow = 9;
  /// How much of the loading bar each frame fills.
  static constexpr float kFillStep = 0.065f;

  std::vector<engine::Ref<engine::GameObject>> levels;  ///< entry k is level k + 1
  std::vector<engine::Ref<engine::GameObject>> locked;  ///< entry k covers level k + 2
  std::vector<engine::Ref<engine::GameObject>> play;
  engine::Ref<engine::GameObject> loading;
  engine::Ref<engine::GameObject> bg;
  engine::Ref<engine::GameObject> sele;
  engine::Ref<engine::GameObject> filling;  ///< a filled image
  engine::Ref<engine::GameObject> back;
  engine::Ref<engine::GameObject> next;
  engine::Ref<engine::GameObject> play1;
  int i = 0;  ///< window index: cards i, i + 1 and i + 2 are shown
  int a = 0;  ///< forward steps taken
  int level = 1;
  int levelselect = 0;
  bool isok = false;

  void Start() override;
  void Update() override;

  void starting();
  void next1();
  void back1();
  void select(int pNum);
  void Play();
  void wait();
  void backlevl();
  void stop();
  void stop1();
  void stop2();

  /// Hides cards 0 to window - 1 and shows the next three in the left, middle and right places.
  void ShowWindow(int window);

 private:
  void StartLoading();
};

}  // namespace game

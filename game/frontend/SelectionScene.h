#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

/// The carousel form of scene 1, for the first eight levels: the level cards sit 8 units apart on the strip
/// "Item", one in view; the arrows slide the strip by one card while the eight sprite animations play, and
/// Play starts the card in view when it is open.
class SelectionScene : public engine::Behaviour {
 public:
  static constexpr int kLastCard = 8;
  static constexpr float kCardSpacing = 8;

  int pNum = 1;
  std::vector<engine::Ref<engine::GameObject>> locked;  ///< entry k covers level k + 2
  engine::Ref<engine::GameObject> loading;
  engine::Ref<engine::GameObject> back;
  engine::Ref<engine::GameObject> next;
  engine::Ref<engine::GameObject> play;
  engine::Ref<engine::GameObject> backlev;
  /// Shown when the level last played is beyond the carousel's eight.
  engine::Ref<engine::GameObject> beyond;
  bool check1 = false;
  bool check2 = false;

  void Start() override;

  void nextB();
  void backb();
  void finals();
  void final();
  void LoadNextlevel();
  void backlevel();
  void finalss();
  void finalsss();

 private:
  void PlayAnimations();
  void StopAnimation(int n);
  void Slide(float dx, const char* done);
};

}  // namespace game

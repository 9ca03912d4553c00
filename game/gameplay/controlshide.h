#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/common/RestScales.h"

namespace game {

/// Takes the controls away when a mission needs the screen, runs the fade-to-black hand-over from the first
/// craft to the second, and carries the mission-goal hand-over `wait`. Lives on "GamePlay" beside the
/// controller.
class controlshide : public engine::Behaviour {
 public:
  std::vector<engine::Ref<engine::GameObject>> controls;
  engine::Ref<engine::GameObject> toopcontrols;
  engine::Ref<engine::GameObject> shipbtn;
  engine::Ref<engine::GameObject> topobtn;
  engine::Ref<engine::GameObject> ship;
  engine::Ref<engine::GameObject> boatship;
  engine::Ref<engine::GameObject> map;
  engine::Ref<engine::GameObject> ani;
  engine::Ref<engine::GameObject> came;
  engine::Ref<engine::GameObject> cam1;
  engine::Ref<engine::GameObject> cam2;
  engine::Ref<engine::GameObject> playerbar;
  std::vector<engine::Ref<engine::GameObject>> ships;
  std::vector<engine::Ref<engine::GameObject>> fies;
  std::vector<engine::Ref<engine::GameObject>> arr;
  std::vector<engine::Ref<engine::GameObject>> playerarr;
  engine::Ref<engine::GameObject> fadeImg;

  bool fir = false;
  bool check = false;
  float tranparancy = 0;
  float tranparancy1 = 1;

  /// When the scene starts: the scales the ship's control groups rest at, to show them at again.
  void Awake() override;
  void Start() override;
  void Update() override;

  void fire();
  void shipcontrols();
  void toopcontrol();
  /// The mission goal was reached: the level-complete dialog, or the time-over one after a time-out.
  void wait();

  void fad();
  engine::Routine fadeOut();
  engine::Routine fadeIn();
  void animation();
  void ending();
  void unhidecontrol();

 private:
  RestScales restScales_;
};

}  // namespace game

#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace game {

/// On the player's craft: recognises the level's goal (a trigger tagged "MissionCollider" named for the level
/// or a stage), celebrates, and leads to the level-complete dialog; in the multi-stage levels it fades to
/// black, moves the stage objects and fades back in.
class GameWin : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> fadeImg;
  std::vector<engine::Ref<engine::GameObject>> controls;
  engine::Ref<engine::GameObject> map;
  engine::Ref<engine::GameObject> man;
  engine::Ref<engine::GameObject> carcamer;
  engine::Ref<engine::GameObject> bar;
  engine::Ref<engine::GameObject> liftcontrol;
  engine::Ref<engine::GameObject> boat;
  std::vector<engine::Ref<engine::GameObject>> stops;
  std::vector<engine::Ref<engine::GameObject>> chart;
  std::vector<engine::Ref<engine::GameObject>> camers;
  engine::Ref<engine::GameObject> Confetties;
  engine::Ref<engine::GameObject> GamePlay;
  engine::Ref<engine::GameObject> TimerScript;
  engine::Ref<engine::GameObject> timer;               ///< read by nothing
  std::vector<engine::Ref<engine::GameObject>> anima;  ///< read by nothing

  float tranparancy = 0;
  float tranparancy1 = 1;
  bool check = false, check1 = false, check2 = false, check3 = false, check4 = false;

  void Start() override;
  void OnTriggerEnter(engine::Collider& other) override;

  void hide();
  void winingani();
  void wait();
  void wait2();
  engine::Routine fadeOut();
  engine::Routine fadeIn();
  void animation();
  void unhide1();
  void hide1();

 private:
  bool& Latch(int which);
  void PlainGoal(bool& latch, bool heavyDrag);
  void PlaceStage();
  void Freeze(bool kinematic);
  void Lift(float dy);
};

}  // namespace game

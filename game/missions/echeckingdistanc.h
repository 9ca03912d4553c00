#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace game {

/// On the escorted craft's meeting point: wins the level as soon as the player comes within the level's
/// escort range of it, then fades the screen to black and back and opens the level-complete dialog.
class echeckingdistanc : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> player;             ///< the player's craft; has a rigid body
  std::vector<engine::Ref<engine::GameObject>> ship;  ///< entry 0: the escorted ship; has a rigid body
  engine::Ref<engine::GameObject> fadeImg;            ///< the screen-covering black image
  float xDist = 0;                                    ///< read by nothing
  float X_euler = 0;                                  ///< read by nothing

  float tranparancy = 0;
  float tranparancy1 = 1;
  bool check = false;
  float zDist = 0;
  float y_euler = 0;

  void Start() override;
  /// Every frame: the escort check.
  void Update() override;

  engine::Routine fadeOut();
  engine::Routine fadeIn();
  /// Delayed, half a second after the screen has cleared: the result dialog.
  void wait();
};

}  // namespace game

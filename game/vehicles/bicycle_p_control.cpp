/*
 * Start adds the spinner to the crank and Update feeds it the bike's current speed; without a
 * pedal, spin_ stays empty and nothing turns.
 */
#include "game/vehicles/bicycle_p_control.h"

#include "engine/core/GameObject.h"
#include "engine/vehicles/BikeController.h"
#include "game/motion/LoopRotate_X.h"

namespace game {

void bicycle_p_control::Start() {
  if (pedal) spin_ = pedal->AddComponent<LoopRotate_X>();
}

void bicycle_p_control::Update() {
  auto* rider = gameObject().GetComponent<engine::BikeController>();
  if (rider && spin_) spin_->speed = rider->currentSpeed;
}

}  // namespace game

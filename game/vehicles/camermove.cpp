/*
 * Slides the camera before turning it, so each frame ends aimed at the target from the new
 * position.
 */
#include "game/vehicles/camermove.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace game {

void camermove::Start() {
  speed *= engine::Time::deltaTime;
}

void camermove::Update() {
  transform().Translate(engine::Vector3(speed, 0, 0));
  if (traget) transform().LookAt(traget->transform());
}

}  // namespace game

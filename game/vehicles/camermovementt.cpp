/*
 * Slides and re-aims a camera by a step fixed at start: a first frame of 0.02 s gives 0.05 units
 * per frame.
 */
#include "game/vehicles/camermovementt.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace game {

void camermovementt::Start() {
  speed = 2.5f * engine::Time::deltaTime;
}

void camermovementt::Update() {
  transform().Translate(engine::Vector3(speed, 0, 0));
  if (target) transform().LookAt(target->transform());
}

}  // namespace game

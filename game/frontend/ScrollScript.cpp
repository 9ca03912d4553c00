/*
 * Shifts its object each frame by speed times direction times frame time, so the pace does not
 * depend on the frame rate.
 */
#include "game/frontend/ScrollScript.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace game {

void ScrollScript::Update() {
  const float dt = engine::Time::deltaTime;
  gameObject().transform().Translate({speed.x * direction.x * dt, speed.y * direction.y * dt, 0});
}

}  // namespace game

/*
 * Scales the turn by frame time: a 0.02 s frame gives 3.6 degrees.
 */
#include "game/vehicles/TyreRotation.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace game {

void TyreRotation::Update() {
  transform().Rotate(engine::Vector3(180 * engine::Time::deltaTime, 0, 0));
}

}  // namespace game

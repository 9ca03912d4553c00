/*
 * Adds a share of a turn to the y angle each frame; the default 0.1 gives 36 degrees a second.
 */
#include "game/motion/Rotate.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace game {

void Rotate::Update() {
  engine::Transform& t = transform();
  t.SetEulerAngles(t.eulerAngles() +
                   engine::Vector3::up() * (engine::Time::deltaTime * rotationsPerSecond * 360));
}

}  // namespace game

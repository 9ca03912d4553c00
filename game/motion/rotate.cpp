/*
 * Reads the local Euler angles, adds a fixed step to z and writes them back.
 */
#include "game/motion/rotate.h"

#include "engine/core/Transform.h"

namespace game {

namespace {
constexpr float kDegreesPerFrame = 2;
}  // namespace

void rotate::Update() {
  engine::Transform& t = transform();
  engine::Vector3 e = t.localEulerAngles();
  e.z += kDegreesPerFrame;
  t.SetLocalEulerAngles(e);
}

}  // namespace game

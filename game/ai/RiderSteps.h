#pragma once
#include "engine/core/GameObject.h"
#include "engine/math/Vector3.h"

namespace game::ai {

/// The rider's yaw, degrees in [0, 360).
inline float Yaw(const engine::GameObject& rider) {
  return rider.transform().eulerAngles().y;
}
/// Adds `degrees` to the rider's yaw, keeping its other angles.
inline void TurnBy(engine::GameObject& rider, float degrees) {
  engine::Vector3 e = rider.transform().eulerAngles();
  e.y += degrees;
  rider.transform().SetEulerAngles(e);
}
/// Sets the rider level on the heading of `waypoint` (nothing without one).
inline void HeadAs(engine::GameObject& rider, const engine::GameObject* waypoint) {
  if (waypoint) rider.transform().SetEulerAngles({0, Yaw(*waypoint), 0});
}

}  // namespace game::ai

#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace game::motion {

/// Turns `self` to face `target`; nothing when the target is gone or stands on `self`'s own position.
inline void Face(engine::Transform& self, const engine::GameObject* target) {
  if (!target) return;
  const engine::Vector3 to = target->transform().position() - self.position();
  if (to.sqrMagnitude() < 1e-12f) return;
  self.LookAt(target->transform());
}

/// Moves `self` by `sideways` along its own right axis, then faces `target`.
inline void SlideAndFace(engine::Transform& self, const engine::GameObject* target, float sideways) {
  self.Translate(engine::Vector3::right() * sideways);
  Face(self, target);
}

}  // namespace game::motion

#pragma once
#include "engine/core/Transform.h"

namespace game::effects {

/// The tremble of a shot: local angles (sin(ax t), 0, sin(az t)) degrees, t in game seconds.
void Shake(engine::Transform& t, float ax, float az);

}  // namespace game::effects

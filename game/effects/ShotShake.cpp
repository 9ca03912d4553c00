/*
 * Overwrites a transform's local angles from game time alone, within one degree either way,
 * keeping nothing between calls.
 */
#include "game/effects/ShotShake.h"

#include <cmath>

#include "engine/core/Time.h"

namespace game::effects {

void Shake(engine::Transform& t, float ax, float az) {
  const double now = engine::Time::time;
  t.SetLocalEulerAngles({static_cast<float>(std::sin(ax * now)), 0, static_cast<float>(std::sin(az * now))});
}

}  // namespace game::effects

#include "game/effects/BarrelEffect.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace game {

void BarrelEffect::Update() {
  // The faster sin(6 t) wobble is overwritten in the same frame: the slow one is what shows.
  const auto a = static_cast<float>(std::sin(4 * engine::Time::time));
  transform().SetLocalEulerAngles({a, a, a});
}

}  // namespace game

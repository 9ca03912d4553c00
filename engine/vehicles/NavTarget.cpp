/*
 * Looks the target up on each call, so a moved or replaced one counts at once.
 */
#include "engine/vehicles/NavTarget.h"

#include "engine/core/GameObject.h"

namespace engine {

Vector3 NavTarget::position() const {
  if (GameObject* t = target.get()) return t->transform().position();
  return transform().position();
}

}  // namespace engine

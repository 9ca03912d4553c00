/*
 * Deactivates tagged objects on entry instead of destroying them, so references to them stay
 * usable.
 */
#include "game/missions/active.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"

namespace game {

using engine::GameObject;
using engine::Vector3;

void active::OnTriggerEnter(engine::Collider& other) {
  if (other.gameObject().CompareTag("vanish")) other.gameObject().SetActive(false);
}

}  // namespace game

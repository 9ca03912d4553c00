/*
 * Each frame of contact with ground tagged "water" or "terrain" records the surface in the
 * GameManager and switches the eight tyre renderers to match.
 */
#include "game/missions/particelsfalse.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/common/SceneSwitches.h"
#include "game/state/GameManager.h"

namespace game {

using engine::GameObject;
using engine::Vector3;

void particelsfalse::OnTriggerStay(engine::Collider& other) {
  GameObject& ground = other.gameObject();
  const bool water = ground.CompareTag("water");
  if (!water && !ground.CompareTag("terrain")) return;
  GameManager::Instance().water = water;
  // On land `water` is false, so entries 0 to 3 compare equal and show; in water 4 to 7 do.
  for (size_t k = 0; k < 8; ++k) scene::SetRendererEnabled(scene::At(trye, k), (k >= 4) == water);
}

}  // namespace game

/*
 * Picks a pointer by `indicate` and a ring by `rings_collected`, then turns one to the other.
 */
#include "game/motion/arrrows.h"

#include "game/common/SceneSwitches.h"
#include "game/motion/Facing.h"
#include "game/state/GameManager.h"

namespace game {

void arrrows::Update() {
  const GameManager& g = GameManager::Instance();
  if (g.indicate != 1 && g.indicate != 2) return;
  if (g.rings_collected < 0 || g.rings_collected >= kRings) return;
  // `indicate` counts from 1 and the list from 0: 2 picks entry 1.
  engine::GameObject* pointer = scene::At(indicat, static_cast<size_t>(g.indicate - 1));
  if (!pointer) return;
  motion::Face(pointer->transform(), scene::At(arrows, static_cast<size_t>(g.rings_collected)));
}

}  // namespace game

/*
 * Switches the first five entries of `trye` off in one pass.
 */
#include "game/missions/ok.h"

#include "game/common/SceneSwitches.h"

namespace game {

using engine::GameObject;
using engine::Vector3;

void ok::end() {
  for (size_t k = 0; k < 5; ++k) scene::SetActive(scene::At(trye, k), false);
}

}  // namespace game

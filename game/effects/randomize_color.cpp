/*
 * Picks the skinned mesh's material once, through the shared DressSkinnedMesh helper.
 */
#include "game/effects/randomize_color.h"

#include "game/effects/RandomMaterial.h"

namespace game {

void randomize_color::Start() {
  effects::DressSkinnedMesh(gameObject(), array);
}

}  // namespace game

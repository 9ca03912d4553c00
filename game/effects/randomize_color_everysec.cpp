/*
 * Start dresses the mesh and queues change, which queues itself again before each new pick.
 */
#include "game/effects/randomize_color_everysec.h"

#include "game/effects/RandomMaterial.h"

namespace game {

void randomize_color_everysec::Start() {
  size = static_cast<int>(array.size());
  effects::DressSkinnedMesh(gameObject(), array);
  Invoke("change", 1);
}

void randomize_color_everysec::change() {
  Invoke("change", 1);
  effects::DressSkinnedMesh(gameObject(), array);
}

}  // namespace game

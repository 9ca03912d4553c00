/*
 * Start and the self-repeating change both use Choose, which edits a copy of the renderer's
 * material list in `mats`; only change hands it back.
 */
#include "game/effects/randomize_by_num.h"

#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "game/effects/RandomMaterial.h"

namespace game {

void randomize_by_num::Start() {
  size = static_cast<int>(array.size());
  Choose();
  Invoke("change", 1);
}

void randomize_by_num::change() {
  // Re-armed before the early return, so a failed choice does not end the cycle.
  Invoke("change", 1);
  if (!Choose()) return;
  if (auto* renderer = gameObject().GetComponent<engine::MeshRenderer>()) renderer->SetSharedMaterials(mats);
}

bool randomize_by_num::Choose() {
  auto* renderer = gameObject().GetComponent<engine::MeshRenderer>();
  if (!renderer || array.empty()) return false;
  mats = renderer->sharedMaterials();
  // With two materials, slot 2 fails here and `mats` stays an unaltered copy.
  if (no < 0 || no >= static_cast<int>(mats.size())) return false;
  mats[static_cast<size_t>(no)] = effects::PickMaterial(array);
  return true;
}

}  // namespace game

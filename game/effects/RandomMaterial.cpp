/*
 * Picks a random material from a list and puts it on a skinned mesh.
 */
#include "game/effects/RandomMaterial.h"

#include "engine/core/Random.h"
#include "engine/render/SkinnedMeshRenderer.h"

namespace game::effects {

std::shared_ptr<engine::Material> PickMaterial(
    const std::vector<std::shared_ptr<engine::Material>>& choices) {
  if (choices.empty()) return nullptr;
  // Relies on Range leaving out its upper bound: three choices give 0, 1 or 2.
  return choices[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(choices.size())))];
}

void DressSkinnedMesh(engine::GameObject& obj,
                      const std::vector<std::shared_ptr<engine::Material>>& choices) {
  auto* skin = obj.GetComponent<engine::SkinnedMeshRenderer>();
  // The empty check keeps PickMaterial's null from replacing the current material.
  if (!skin || choices.empty()) return;
  skin->SetSharedMaterial(PickMaterial(choices));
}

}  // namespace game::effects

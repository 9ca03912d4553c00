#pragma once
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"

namespace game::effects {

/// One of `choices` picked uniformly by the game's random numbers; none when there are no choices.
std::shared_ptr<engine::Material> PickMaterial(const std::vector<std::shared_ptr<engine::Material>>& choices);

/// Gives the skinned mesh renderer of `obj` a material picked from `choices`; nothing without either.
void DressSkinnedMesh(engine::GameObject& obj, const std::vector<std::shared_ptr<engine::Material>>& choices);

}  // namespace game::effects

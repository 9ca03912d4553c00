/*
 * Notes the local scale of each group and sets it back later by index; a null group is noted as
 * scale one, so the indexes still match.
 */
#include "game/common/RestScales.h"

#include "game/common/SceneSwitches.h"

namespace game {

void RestScales::Remember(const std::vector<engine::Ref<engine::GameObject>>& groups) {
  scales_.clear();
  for (const auto& g : groups) scales_.push_back(g ? g->transform().localScale() : engine::Vector3::one());
}

void RestScales::Restore(const std::vector<engine::Ref<engine::GameObject>>& groups, size_t index) const {
  scene::SetLocalScale(scene::At(groups, index),
                       index < scales_.size() ? scales_[index] : engine::Vector3::one());
}

}  // namespace game

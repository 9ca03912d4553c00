#pragma once
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace game {

/// The scales a list of control groups rest at in the scene, taken once when the scene starts, so that a
/// group hidden by scaling it to zero comes back at the size it was laid out at.
class RestScales {
 public:
  /// Takes the groups' current local scales as their rest scales (a missing group rests at one).
  void Remember(const std::vector<engine::Ref<engine::GameObject>>& groups);
  /// Scales group `index` of the list back to its rest scale; a group never remembered goes to one.
  void Restore(const std::vector<engine::Ref<engine::GameObject>>& groups, size_t index) const;

 private:
  std::vector<engine::Vector3> scales_;
};

}  // namespace game

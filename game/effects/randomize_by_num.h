#pragma once
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/render/Material.h"

namespace game {

/// Every second puts one of `array`'s materials, at random, into material slot `no` of its object's mesh
/// renderer (a flickering sign, a changing screen); the other slots stay.
class randomize_by_num : public engine::Behaviour {
 public:
  std::vector<std::shared_ptr<engine::Material>> array;
  int no = 0;
  int size = 0;
  std::vector<std::shared_ptr<engine::Material>> mats;  ///< The last material list made.

  /// Prepares the first list (not shown yet) and the first change a second later.
  void Start() override;
  /// Bound by name: shows a new random material in slot `no`; re-armed every second.
  void change();

 private:
  // Copies the renderer's materials into `mats` with a random choice in slot `no`; false when that cannot be.
  bool Choose();
};

}  // namespace game

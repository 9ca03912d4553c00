#pragma once
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/render/Material.h"

namespace game {

/// Dresses its object's skinned mesh in one of `array`'s materials at random, at start and again every
/// second.
class randomize_color_everysec : public engine::Behaviour {
 public:
  std::vector<std::shared_ptr<engine::Material>> array;
  int size = 0;

  void Start() override;
  /// Bound by name: the next change, re-armed every second.
  void change();
};

}  // namespace game

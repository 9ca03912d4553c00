#pragma once
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/render/Material.h"

namespace game {

/// Dresses its object's skinned mesh in one of `array`'s materials, chosen at random when it starts (crowds,
/// riders).
class randomize_color : public engine::Behaviour {
 public:
  std::vector<std::shared_ptr<engine::Material>> array;

  void Start() override;
};

}  // namespace game

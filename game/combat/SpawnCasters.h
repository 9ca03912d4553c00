#pragma once
#include <array>
#include <cstdint>
#include <random>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

/// A background animation: seven copies of the shape "square" and the object "line" fall without end, each
/// starting again at the top once it has dropped out of sight.
class SpawnCasters : public engine::Behaviour {
 public:
  std::array<engine::Ref<engine::GameObject>, 7> casters;
  engine::Ref<engine::GameObject> line;
  int randomSeed = 1;  ///< the falls are the same every run

  void Start() override;
  void Update() override;

 private:
  float Random11();
  std::mt19937 random_;
};

}  // namespace game

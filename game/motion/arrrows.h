#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

/// Turns the ring pointer in use (`GameManager.indicate` 1 or 2) towards the next ring of the course.
class arrrows : public engine::Behaviour {
 public:
  std::vector<engine::Ref<engine::GameObject>> arrows;   ///< The rings in collection order.
  std::vector<engine::Ref<engine::GameObject>> indicat;  ///< The pointers for `indicate` 1 and 2.

  void Update() override;

  /// Rings the pointer follows: counts past the last leave it where it is.
  static constexpr int kRings = 17;
};

}  // namespace game

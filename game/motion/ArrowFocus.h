#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

/// Keeps its object facing the level's incident point: entry `i_CurrentLevel` - 1 of `Incident`, or the
/// scene's `target` on a level past the list.
class ArrowFocus : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> target;
  std::vector<engine::Ref<engine::GameObject>> Incident;  ///< One point a level, level 1 first.

  /// The last ArrowFocus that started, while it exists.
  static inline ArrowFocus* instance = nullptr;

  void Start() override;
  void Update() override;
  void OnDestroy() override;
};

}  // namespace game

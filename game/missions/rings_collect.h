#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

/// A ring of a ring course: the first body through it counts it, plays the ring sound, moves the course's
/// marker on to the next ring and makes this ring's marker the respawn point.
class rings_collect : public engine::Behaviour {
 public:
  std::vector<engine::Ref<engine::GameObject>> arrows;  ///< The course's ring markers, in course order.
  engine::Ref<engine::GameObject> sound;                ///< With an audio source: the ring sound.
  std::vector<engine::Ref<engine::GameObject>> indicat;
  bool once = false;  ///< Counted already.

  /// The last ring that started.
  static inline rings_collect* instance = nullptr;

  void Start() override;
  void OnDestroy() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void pass() { once = true; }
  void coins() {}
  void levelClear() {}

  /// Rings that move the marker; later ones are only counted.
  static constexpr int kMarkedRings = 25;
};

}  // namespace game

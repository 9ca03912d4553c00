#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

/// Publishes a race's waypoint loop and the riders' shared tuning. It does so as soon as it is loaded, so
/// that every rider finds the values when it starts.
class AIpts : public engine::Behaviour {
 public:
  float turnPoints_offset = 7;
  float time_to_recover_MIN = 0;
  float time_to_recover_MAX = 0;
  float distanceFindFromPoint = 0;
  std::vector<engine::Ref<engine::GameObject>> AI_points_give;  ///< The waypoints in riding order.

  static inline std::vector<engine::Ref<engine::GameObject>> AI_points;
  static inline int size = 0;
  static inline float static_turnPoints_offset = 0;
  static inline float static_time_to_recover_MIN = 0;
  static inline float static_time_to_recover_MAX = 0;
  static inline float staticDistanceFindFromPoint = 0;

  void Awake() override;
  void Start() override;

  /// Waypoint `k` of the shared loop, or none.
  static engine::GameObject* Point(int k);
  /// The waypoint before `index` (the last one before the first).
  static engine::GameObject* Previous(int index);

 private:
  void Publish();
};

}  // namespace game

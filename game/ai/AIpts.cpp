/*
 * Copies one object's waypoint list and tuning into statics that the riders read, and looks up
 * waypoints by index in that shared loop.
 */
#include "game/ai/AIpts.h"

#include "engine/core/GameObject.h"
#include "game/ai/Ranking_list.h"

namespace game {

void AIpts::Awake() {
  Ranking_list::Clear();  // a new race
  Publish();
}

void AIpts::Start() {
  Publish();
}

void AIpts::Publish() {
  AI_points = AI_points_give;
  size = static_cast<int>(AI_points.size());
  static_turnPoints_offset = turnPoints_offset;
  static_time_to_recover_MIN = time_to_recover_MIN;
  static_time_to_recover_MAX = time_to_recover_MAX;
  staticDistanceFindFromPoint = distanceFindFromPoint;
}

engine::GameObject* AIpts::Point(int k) {
  return k >= 0 && k < static_cast<int>(AI_points.size()) ? AI_points[static_cast<size_t>(k)].get() : nullptr;
}

// With eight waypoints, index 0 gives waypoint 7; with none, Point gets -1 and returns null.
engine::GameObject* AIpts::Previous(int index) {
  return Point(index == 0 ? size - 1 : index - 1);
}

}  // namespace game

/*
 * Rebuilds the focus group's start list once, with open levels in front.
 */
#include "game/frontend/LevelFocusStart.h"

#include "engine/core/GameObject.h"
#include "engine/ui/FocusGroup.h"
#include "game/frontend/levelselection.h"

namespace game {

void LevelFocusStart::Start() {
  auto* group = gameObject().GetComponent<engine::FocusGroup>();
  if (!group) return;
  std::vector<engine::Ref<engine::GameObject>> start;
  // Counts down so that the highest comes first: levels 1 to 3 open give 3, 2, 1.
  for (int n = static_cast<int>(levels.size()); n >= 1; --n)
    if (levelselection::IsOpen(n)) start.push_back(levels[static_cast<size_t>(n - 1)]);
  start.insert(start.end(), group->start.begin(), group->start.end());
  group->start = std::move(start);
}

}  // namespace game

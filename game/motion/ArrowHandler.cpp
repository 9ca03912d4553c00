#include "game/motion/ArrowHandler.h"

#include "engine/core/GameObject.h"
#include "game/motion/Facing.h"
#include "game/state/GameManager.h"

namespace game {

namespace {

// A level's pointer and its goals by stage: stage k (1-based) takes goal k while there are more goals after
// it; every other stage takes the last goal. The stage is the control set in use, or, for a level driven in
// one control set from start to end, the mission stage `GameManager.count`.
struct LevelPointer {
  std::string_view pointer;
  std::array<std::string_view, 4> goals;
  int goalCount;
  bool byMissionStage = false;
};

constexpr std::array<LevelPointer, 12> kPointers = {{
    {},
    {"1", {"Collider1"}, 1},
    {"1", {"Collider2"}, 1},
    {"1", {"Level3"}, 1},
    {"1", {"Level4"}, 1},
    {"1", {"Level5"}, 1},
    {"1", {"Collider6", "ParkingPoint6"}, 2, true},
    {"1", {"Level7"}, 1},
    {"1", {"Level8", "Collider81", "Collider82"}, 3},
    {"Arrow", {"Collider13", "Collider14", "Collider15", "Collider16"}, 4},
    {"Arrow", {"Collider17"}, 1},
    {"1", {"Pier11"}, 1},
}};

}  // namespace

ArrowHandler::Names ArrowHandler::For(int level, int controlSet, int missionStage) {
  if (level < 1 || level >= static_cast<int>(kPointers.size())) return {};
  const LevelPointer& p = kPointers[static_cast<size_t>(level)];
  const int stage = p.byMissionStage ? missionStage : controlSet;
  const int k = stage >= 1 && stage < p.goalCount ? stage - 1 : p.goalCount - 1;
  return {p.pointer, p.goals[static_cast<size_t>(k)]};
}

void ArrowHandler::Update() {
  const GameManager& g = GameManager::Instance();
  if (g.i_GameMode != 1 || !arrow || !arrow->activeInHierarchy() || !g.b_IsTimeEnable) return;
  const Names names = For(g.i_CurrentLevel, g.i, g.count);
  if (names.pointer.empty()) return;
  // The names come from the table, so the same entry has the same text.
  const bool sameNames =
      names.pointer.data() == names_.pointer.data() && names.goal.data() == names_.goal.data();
  if (!sameNames) {
    names_ = names;
    pointer_ = nullptr;
    goal_ = nullptr;
  }
  if (!pointer_ || !pointer_->activeInHierarchy()) pointer_ = engine::GameObject::Find(names.pointer);
  if (!goal_ || !goal_->activeInHierarchy()) goal_ = engine::GameObject::Find(names.goal);
  if (engine::GameObject* pointer = pointer_.get()) motion::Face(pointer->transform(), goal_.get());
}

}  // namespace game

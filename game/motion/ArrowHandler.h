#pragma once
#include <array>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

/// Turns the level's goal pointer towards the level's current goal (by level, and by the control set or
/// stage) while the level runs in the normal mode, `arrow` is shown and the countdown runs.
class ArrowHandler : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> arrow;

  void Update() override;

  /// The pointer and goal object names of a level; none for a level without a pointer.
  struct Names {
    std::string_view pointer;
    std::string_view goal;
  };
  static Names For(int level, int controlSet, int missionStage = 1);

 private:
  // The pointer and goal found for the names in use: looked up again only when the stage changes the names,
  // or while one of them is not found, gone or hidden (another object of its name may be the shown one).
  Names names_;
  engine::Ref<engine::GameObject> pointer_;
  engine::Ref<engine::GameObject> goal_;
};

}  // namespace game

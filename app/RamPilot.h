#pragma once
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

namespace app {

/// The autopilot's plan for the ramming levels: while enemy craft are left it picks the nearest one still
/// afloat, runs at it flat out, stops dead after each hit so that the two part (breaking away to one side
/// when they do not) and comes again; once they are all sunk it makes for the level's finish. It only decides
/// where to steer and where to put the lever; the autopilot presses the keys.
class RamPilot {
 public:
  struct Command {
    int steer = 0;          ///< -1 left, 0 straight, 1 right
    bool fullAhead = true;  ///< the lever at the top; otherwise at the bottom (braking)
  };

  /// Looks for the level's enemy craft (the bodies that carry a trigger tagged "enemy1" to "enemy5") and its
  /// finish. A level without enemies leaves the ram pilot idle.
  void Find(int level);
  /// Whether the level is one the ram pilot drives.
  bool active() const { return !enemies_.empty(); }
  /// The command for the next frame.
  Command Next(const engine::GameObject& craft, double now);

 private:
  struct Enemy {
    engine::Ref<engine::GameObject> body;
    bool released = false;  // seen moving under its own power
  };
  enum class Phase { Chase, Stop, Away };

  Command Plan(const engine::GameObject& craft, double now);
  engine::GameObject* Target(const engine::GameObject& craft);
  int SteerTowards(const engine::GameObject& craft, float x, float z);

  std::vector<Enemy> enemies_;
  std::string finish_;
  engine::Ref<engine::GameObject> finishGoal_;
  engine::Ref<engine::GameObject> current_;
  Phase phase_ = Phase::Chase;
  double phaseSince_ = 0;
  float awayX_ = 0, awayZ_ = 0;
  int steering_ = 0;
};

}  // namespace app

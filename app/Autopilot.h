#pragma once
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "app/CannonAutopilot.h"
#include "app/LiftPilot.h"
#include "app/MilkRunPilot.h"
#include "app/ParkPilot.h"
#include "app/RamPilot.h"
#include "app/TowPilot.h"
#include "app/TruckPilot.h"
#include "engine/core/Ref.h"
#include "engine/input/KeyCode.h"
#include "engine/math/Vector2.h"

namespace engine {
class GameObject;
class ScriptedInput;
}  // namespace engine

namespace app {

/// Plays a level as a player at the keyboard would: it pushes the throttle lever up with W and steers with
/// the A and D pedals towards the level's route points (the children of "AutopilotRoute", in order, when the
/// level has them) and then its goal (the "MissionCollider" named after the level). It only presses keys,
/// which reach the game through the input source like a player's; it never moves the craft itself. On the
/// first play the tutorial holds the level back: the autopilot clicks its buttons with the mouse, page by
/// page, and closes the objective panel with Return, before any strategy of a level begins.
class Autopilot {
 public:
  enum class Outcome { Running, Won, TimeOver, Lost, OutOfTime };

  /// `keys` receives the key presses, each for the next frame's poll.
  Autopilot(int level, engine::ScriptedInput& keys);

  /// After each frame: watches the result and chooses the keys for the next frame.
  Outcome AfterFrame();
  /// The line that reports the result ("level 1: won in 24.3 s", or why it failed).
  std::string Report() const;
  /// What the run exits with: 0 won, 1 otherwise.
  int exitStatus() const { return outcome_ == Outcome::Won ? 0 : 1; }
  /// The run stopped before a result (the frame limit): the report says so.
  void Stop();

  /// Game seconds the autopilot waits for a result before it gives up.
  static constexpr double kTimeLimit = 300;
  /// Game seconds the tutorial may hold the level before the autopilot gives up on it.
  static constexpr double kTutorialLimit = 60;

 private:
  /// While the tutorial holds the level back, presses its next button; false once the level is switched on.
  bool PressThroughTutorial(double now);
  void FindCourse();
  void Hold(engine::KeyCode key, bool down);
  void Steer(engine::GameObject& craft);
  void Ram(engine::GameObject& craft, double now);
  void Park(engine::GameObject& craft);
  /// A truck: its gas and brake pedals (W and S held) instead of the lever.
  void Pedals(const ParkPilot::Command& c);
  void Tow(engine::GameObject& truck);

  int level_;
  engine::ScriptedInput& keys_;
  bool started_ = false;
  bool briefingKey_ = false;                // Return held down for the briefing's OK this frame
  bool backKey_ = false;                    // Escape held down to close an advert this frame
  std::optional<engine::Vector2> clickAt_;  // where the mouse is down on a tutorial button, until it comes up
  double tutorialSince_ = -1;
  double startTime_ = 0;
  double goalTime_ = -1;
  double resultTime_ = -1;
  Outcome outcome_ = Outcome::Running;
  bool resultWon_ = false;  // what the level's result was, while it settles
  Outcome resultOutcome_ = Outcome::Lost;
  std::vector<engine::Ref<engine::GameObject>> course_;
  size_t next_ = 0;
  RamPilot ram_;
  // The gunner of the cannon levels; once no target is left the driver goes on.
  CannonAutopilot cannon_;
  bool cannonLevel_ = false;
  ParkPilot park_;
  // The lifter's lower button, held while the crate is on the forks; the route is looked up again when the
  // level moves on to its next stage.
  LiftPilot lift_;
  int stage_ = 1;
  TruckPilot truck_;
  // The milk run's lifter and tractor, once the ship has berthed.
  MilkRunPilot milk_;
  TowPilot tow_;
  std::array<bool, 6> held_{};  // W, A, D, S, R, H
  int steering_ = 0;            // -1 left, 0 straight, 1 right
};

}  // namespace app

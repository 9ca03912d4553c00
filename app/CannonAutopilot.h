#pragma once
#include <array>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/input/KeyCode.h"
#include "engine/math/Vector3.h"

namespace engine {
class GameObject;
class ScriptedInput;
}  // namespace engine

namespace app {

/// The autopilot's gunner for the cannon levels. Like a player watching the screen, it looks where the target
/// craft are and how they move, works out where a shell must go to meet the nearest one, turns the barrel
/// there with the cannon's direction keys (one at a time, as the barrel turns one way at a time), and fires
/// with Space once the barrel is on its mark. It only presses keys.
class CannonAutopilot {
 public:
  explicit CannonAutopilot(engine::ScriptedInput& keys);

  /// Whether the running level has craft to shoot at (tagged "Projectile" or "Projectile1"), looked up once.
  bool FindTargets();
  /// After each frame: chooses the keys for the next one. False once no target is left afloat (the rest of
  /// the level is the driver's).
  bool Drive();
  /// Lets go of every key it holds.
  void ReleaseAll();

 private:
  struct Aim {
    float yaw = 0;    // degrees, the barrel's local turn
    float pitch = 0;  // degrees, the barrel's local tilt (negative is up)
    bool reachable = false;
  };
  engine::GameObject* NearestAfloat(const engine::Vector3& from);
  Aim AimAt(engine::GameObject& barrel, engine::GameObject& target);
  void Tap(engine::KeyCode key);
  void Hold(engine::KeyCode key, bool down);
  void LearnShellSpeed();

  engine::ScriptedInput& keys_;
  std::vector<engine::Ref<engine::GameObject>> targets_;
  engine::Ref<engine::GameObject> barrel_;
  engine::Ref<engine::GameObject> tracked_;
  engine::Vector3 lastSeen_;
  engine::Vector3 velocity_;
  float lastHeading_ = 0;
  float turnRate_ = 0;
  int seenFrames_ = 0;
  std::array<bool, 4> held_{};  // I, K, J, L
  engine::KeyCode tapped_ = engine::KeyCode::None;
  bool tapPending_ = false;
  double lastShot_ = -100;
  double switchAsked_ = -100;
  engine::Ref<engine::GameObject> shellWatched_;
  float shellSpeed_ = 70;  // a first guess, until a shell in flight shows the real speed
  bool speedLearnt_ = false;
};

}  // namespace app

#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/ResetOnCopy.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Physics.h"

namespace engine {

class Rigidbody;

/// Takes its object towards a destination over the ground, in a straight line (there is no obstacle
/// avoidance), turning to face where it goes at `angularSpeed` and slowing to stop `stoppingDistance` short
/// of it. An object with a dynamic Rigidbody is driven through the body's velocity in the fixed step, a
/// kinematic body through MovePosition/MoveRotation, and any other object by moving its transform each
/// frame, kept on the ground below it.
class NavAgent : public Behaviour {
 public:
  float speed = 3.5f;          ///< Top speed, m/s.
  float angularSpeed = 120;    ///< Turn rate, degrees per second.
  float acceleration = 8;      ///< m/s^2, also used to brake before the destination.
  float stoppingDistance = 0;  ///< m, on the ground plane.
  bool isStopped = false;      ///< Holds the agent where it is, keeping its destination.
  bool followGround = true;    ///< Objects without a body: stand on what is below them.
  float baseOffset = 0;        ///< Height of the object's position above the ground it stands on.
  int groundLayers = Physics::kDefaultRaycastLayers;

  NavAgent() = default;
  /// Copies the settings and the destination; the copy finds its own body and starts still.
  NavAgent(const NavAgent&) = default;

  void Update() override;
  void FixedUpdate() override;

  /// Heads for `target` from now on. Always accepted (the ground is open).
  bool SetDestination(const Vector3& target);
  Vector3 destination() const { return destination_; }
  bool hasPath() const { return hasPath_; }
  /// Forgets the destination; the agent stops.
  void ResetPath();
  /// Ground-plane distance left to the destination; 0 without one.
  float remainingDistance() const;
  /// Current speed of the agent's own motion, m/s.
  float currentSpeed() const { return live_.currentSpeed; }

 private:
  Rigidbody* Body();
  // Speed and heading for this step; false when there is nothing to do.
  bool Plan(float dt, Vector3& move, Quaternion& facing);

  Vector3 destination_;
  bool hasPath_ = false;
  // Run-time state: a copy starts it afresh.
  struct Live {
    float currentSpeed = 0;
    Ref<Rigidbody> body;
    bool bodyLooked = false;
  };
  ResetOnCopy<Live> live_;
};

}  // namespace engine

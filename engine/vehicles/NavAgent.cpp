/*
 * Moves an object straight at its destination. Plan works out one step's movement and facing from
 * the ground distance left and carries the speed from call to call. FixedUpdate applies that step
 * to a Rigidbody, Update to a bare transform, and Body() decides which of the two acts. Plan
 * leaves height out: it comes from the body or from the ground probe.
 */
#include "engine/vehicles/NavAgent.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"
#include "engine/vehicles/ArcadeDrive.h"

namespace engine {

namespace {
// How far above and below itself an agent without a body looks for the ground each frame.
constexpr float kProbeUp = 2;
constexpr float kProbeDown = 4;
}  // namespace

bool NavAgent::SetDestination(const Vector3& target) {
  destination_ = target;
  hasPath_ = true;
  return true;
}

void NavAgent::ResetPath() {
  hasPath_ = false;
  live_.currentSpeed = 0;
}

float NavAgent::remainingDistance() const {
  if (!hasPath_) return 0;
  Vector3 to = destination_ - transform().position();
  to.y = 0;
  return to.magnitude();
}

Rigidbody* NavAgent::Body() {
  // The flag remembers a miss as well, so an object without a body is searched once and not every
  // frame.
  if (!live_.bodyLooked) {
    live_.body = GetComponent<Rigidbody>();
    live_.bodyLooked = true;
  }
  return live_.body.get();
}

bool NavAgent::Plan(float dt, Vector3& move, Quaternion& facing) {
  if (!hasPath_ || isStopped || dt <= 0) {
    live_.currentSpeed = 0;
    return false;
  }
  const Transform& t = transform();
  Vector3 to = destination_ - t.position();
  to.y = 0;
  const float distance = to.magnitude();
  const float left = distance - std::max(0.0f, stoppingDistance);
  if (left <= 1e-4f) {
    live_.currentSpeed = 0;
    return false;
  }
  // Never faster than lets it brake to a stop at the stopping distance.
  const float accel = std::max(1e-3f, acceleration);
  // From v^2 = 2ad: with acceleration 8 and 1 m left the cap is 4 m/s, so a top speed of 3.5 is
  // held until about 0.77 m before the stopping point.
  const float brakeCap = std::sqrt(2 * accel * left);
  live_.currentSpeed =
      std::min(Mathf::MoveTowards(live_.currentSpeed, std::max(0.0f, speed), accel * dt), brakeCap);
  const Vector3 dir = to / distance;
  // Limiting the step to `left` keeps a long frame from overshooting the stopping distance.
  move = dir * std::min(live_.currentSpeed * dt, left);
  facing = Quaternion::RotateTowards(t.rotation(), Quaternion::LookRotation(dir), angularSpeed * dt);
  return true;
}

void NavAgent::FixedUpdate() {
  Rigidbody* rb = Body();
  if (!rb) return;
  const float dt = Time::fixedDeltaTime;
  Vector3 move;
  Quaternion facing;
  const bool moving = Plan(dt, move, facing);
  if (rb->isKinematic()) {
    if (!moving) return;
    rb->MovePosition(rb->position() + move);
    rb->MoveRotation(facing);
    return;
  }
  if (!moving && !hasPath_) return;
  const Vector3 v = rb->velocity();
  // The step divided by dt is the velocity that covers it in one fixed step; y is kept so that
  // falling goes on as before.
  rb->SetVelocity({move.x / dt, v.y, move.z / dt});
  if (moving) {
    rb->MoveRotation(facing);
    rb->SetAngularVelocity({});
  }
}

void NavAgent::Update() {
  if (Body()) return;
  Vector3 move;
  Quaternion facing;
  if (!Plan(Time::deltaTime, move, facing)) return;
  Transform& t = transform();
  Vector3 p = t.position() + move;
  RaycastHit hit;
  // With baseOffset 0 the ray runs from 2 m above to 4 m below the new place; without a hit the
  // height stays.
  if (followGround && ArcadeDrive::CastDown(p + Vector3::up() * (kProbeUp + baseOffset),
                                            kProbeUp + kProbeDown, groundLayers, &gameObject(), hit))
    p.y = hit.point.y + baseOffset;
  t.SetPositionAndRotation(p, facing);
}

}  // namespace engine

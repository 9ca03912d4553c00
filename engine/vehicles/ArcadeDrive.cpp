#include "engine/vehicles/ArcadeDrive.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

namespace {

// Rays start this far above each wheel point, inside the craft's own collider, which a ray leaving it does
// not report; a craft too thin for that is skipped by CastDown.
constexpr float kCastLift = 0.5f;

bool IsSelf(const RaycastHit& hit, const GameObject* self) {
  if (!self) return false;
  if (hit.rigidbody && &hit.rigidbody->gameObject() == self) return true;
  const Collider* c = hit.collider.get();
  return c && c->gameObject().transform().IsChildOf(self->transform());
}

}  // namespace

Vector3 ArcadeDrive::Heading(const Vector3& forward) {
  const Vector3 flat{forward.x, 0, forward.z};
  return flat.sqrMagnitude() > 1e-8f ? flat.normalized() : Vector3::forward();
}

bool ArcadeDrive::CastDown(const Vector3& origin, float maxDistance, int layers, const GameObject* self,
                           RaycastHit& hit) {
  Vector3 from = origin;
  float left = maxDistance;
  // Twice at most: once past a part of the craft the ray may have met, then for the ground.
  for (int attempt = 0; attempt < 2 && left > 0; ++attempt) {
    RaycastHit h;
    if (!Physics::Raycast(from, Vector3::down(), left, layers, h, QueryTriggerInteraction::Ignore))
      return false;
    if (!IsSelf(h, self)) {
      h.distance += maxDistance - left;
      hit = h;
      return true;
    }
    constexpr float kPast = 0.01f;
    left -= h.distance + kPast;
    from = h.point + Vector3::down() * kPast;
  }
  return false;
}

bool ArcadeDrive::Suspend(Rigidbody& body, const Settings& s) {
  const Transform& t = body.transform();
  const size_t n = std::min(s.wheelCount, kMaxWheels);
  if (n == 0 || !s.wheels) return false;
  const float g = Physics::gravity.magnitude();
  const float omega = 2 * Mathf::PI * std::max(0.01f, s.suspensionFrequency);
  const float stiffness = omega * omega;
  const float damping = 2 * std::max(0.0f, s.suspensionDamping) * omega;
  const float reach = s.rideHeight + std::max(0.0f, s.suspensionTravel);
  const float share = body.mass() / static_cast<float>(n);
  bool any = false;
  for (size_t i = 0; i < n; ++i) {
    const Vector3 wheel = t.TransformPoint(s.wheels[i]);
    RaycastHit hit;
    float compression;
    if (CastDown(wheel + Vector3::up() * kCastLift, kCastLift + reach, s.groundLayers, &body.gameObject(),
                 hit)) {
      compression = s.rideHeight - (hit.distance - kCastLift);
      touched_[i] = true;
      compression_[i] = compression;
    } else if (touched_[i]) {
      compression = compression_[i];
      touched_[i] = false;
    } else {
      continue;
    }
    any = true;
    // A critically damped spring per wheel that also carries the wheel's share of the weight: the craft
    // rests at its ride height and follows the ground's rises and dips without bouncing off them.
    const float vy = body.GetPointVelocity(wheel).y;
    const float a = std::max(0.0f, g + stiffness * compression - damping * vy);
    body.AddForceAtPosition(Vector3::up() * (share * a), wheel);
  }
  if (!any) touched_.fill(false);
  return any;
}

float ArcadeDrive::DriveSpeed(float vf, const Settings& s, const Input& in, float dt) {
  const float top = std::max(0.0f, s.topSpeed);
  const float back = std::max(0.0f, s.reverseTopSpeed);
  const float throttle = Mathf::Clamp(in.throttle, 0.0f, 1.5f);
  const float brake = Mathf::Clamp01(in.brake);
  if (brake > 0) {
    vf = Mathf::MoveTowards(vf, 0, s.brakeDeceleration * brake * dt);
  } else if (throttle > 0) {
    const float wanted = in.reverse ? -back : top;
    // Still rolling the other way: the drive first brakes it.
    const bool against = in.reverse ? vf > 0 : vf < 0;
    const float rate = against ? std::max(s.brakeDeceleration, s.acceleration) : s.acceleration;
    const float step = rate * throttle * dt;
    if (in.reverse && vf > wanted) vf = std::max(vf - step, wanted);
    if (!in.reverse && vf < wanted) vf = std::min(vf + step, wanted);
  } else {
    vf = Mathf::MoveTowards(vf, 0, s.coastDeceleration * dt);
  }
  // The cap holds whatever else pushed the craft (a lowered cap, a slope, a shove).
  return Mathf::Clamp(vf, -back, top);
}

void ArcadeDrive::Step(Rigidbody& body, const Settings& s, const Input& in, float dt) {
  if (body.isKinematic() || dt <= 0) {
    grounded_ = false;
    touched_.fill(false);
    return;
  }
  const Transform& t = body.transform();
  const Quaternion rotation = t.rotation();
  grounded_ = s.floats ? body.submergedFraction() > 0 : Suspend(body, s);

  const Vector3 up = Vector3::up();
  Vector3 w = body.angularVelocity();
  Vector3 tilt{w.x, 0, w.z};
  if (s.uprightStrength > 0 || s.tiltDamping > 0) {
    tilt = tilt / (1 + s.tiltDamping * dt) + Vector3::Cross(rotation * up, up) * (s.uprightStrength * dt);
  }
  if (s.rollHoldRate > 0) {
    // Set, not pushed: a rider on two wheels in line is an inverted pendulum, which a push sized for one
    // bike's inertia would not hold on another.
    const Vector3 ahead = rotation * Vector3::forward();
    const Vector3 lean = ahead * Vector3::Dot(Vector3::Cross(rotation * up, up), ahead);
    tilt = tilt - ahead * Vector3::Dot(tilt, ahead) + lean * s.rollHoldRate;
  }
  if (!grounded_) {
    body.SetAngularVelocity({tilt.x, w.y, tilt.z});
    return;
  }

  const Vector3 heading = Heading(rotation * Vector3::forward());
  const Vector3 side = Vector3::Cross(up, heading);
  const Vector3 v = body.velocity();
  float vf = Vector3::Dot(v, heading);
  float vs = Vector3::Dot(v, side);
  vf = DriveSpeed(vf, s, in, dt);
  vs /= 1 + std::max(0.0f, s.grip) * dt;
  const float vy = s.floats ? v.y / (1 + std::max(0.0f, s.heaveDamping) * dt) : v.y;
  body.SetVelocity(heading * vf + side * vs + up * vy);

  const float share = std::max(Mathf::Clamp01(std::fabs(vf) / std::max(0.01f, s.fullSteerSpeed)),
                               Mathf::Clamp01(s.slowSteerShare));
  // Backing up turns the nose the other way, as with a steered axle.
  const float direction = vf < -0.1f ? -1.0f : 1.0f;
  const float yaw = Mathf::Clamp(in.steer, -1.0f, 1.0f) * s.yawRate * Mathf::Deg2Rad * share * direction;
  body.SetAngularVelocity(Vector3{tilt.x, 0, tilt.z} + up * yaw);
}

}  // namespace engine

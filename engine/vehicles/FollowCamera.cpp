/*
 * Keeps a camera behind its target and looking at it, easing height and heading separately while
 * the horizontal distance is held exactly. Snapping uses the same placement with the easing
 * complete.
 */
#include "engine/vehicles/FollowCamera.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"

namespace engine {

void FollowCamera::LateUpdate() {
  const float dt = Time::deltaTime;
  // A damping of zero or less means no easing; 3 at 0.02 s closes 6% of the gap in this frame.
  Place(damping > 0 ? damping * dt : 1.0f, rotationDamping > 0 ? rotationDamping * dt : 1.0f);
}

void FollowCamera::SnapToTarget() {
  Place(1, 1);
}

void FollowCamera::Place(float easeHeight, float easeHeading) {
  GameObject* t = target.get();
  if (!t) return;
  Transform& self = transform();
  const Vector3 goal = t->transform().position();
  const float yaw = Mathf::LerpAngle(self.eulerAngles().y, t->transform().eulerAngles().y, easeHeading);
  const float y = Mathf::Lerp(self.position().y, goal.y + height, easeHeight);
  Vector3 place = goal - Quaternion::Euler(0, yaw, 0) * Vector3::forward() * distance;
  place.y = y;
  self.SetPosition(place);
  self.LookAt(goal);
}

}  // namespace engine

/*
 * Ties the joint component to its record in the physics world. Enabling adds it to the current
 * system's world; disabling and destruction remove it through the world its record names, so a
 * joint without a record does nothing there. Connect only writes the body and the two anchors.
 */
#include "engine/physics/BallJoint.h"

#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/internal/PhysicsWorld.h"

namespace engine {

BallJoint::~BallJoint() {
  if (live_.rec) live_.rec->world->RemoveJoint(*this);
}

void BallJoint::Connect(Rigidbody& other, const Vector3& worldPoint) {
  Connect(other, worldPoint, worldPoint);
}

void BallJoint::Connect(Rigidbody& other, const Vector3& ownPoint, const Vector3& otherPoint) {
  connectedBody = &other;
  // Each point goes into its own object's space, so the anchors stay right as the objects move.
  anchor = transform().InverseTransformPoint(ownPoint);
  connectedAnchor = other.transform().InverseTransformPoint(otherPoint);
}

void BallJoint::Break() {
  connectedBody = nullptr;
  // The joint is released but not removed, so it can be connected again without being re-enabled.
  if (live_.rec) live_.rec->world->ReleaseJoint(*live_.rec);
}

bool BallJoint::holding() const {
  return live_.rec && live_.rec->constraint && connectedBody;
}

void BallJoint::OnEnable() {
  if (PhysicsSystem* s = PhysicsSystem::Current()) s->world().AddJoint(*this);
}

void BallJoint::OnDisable() {
  if (live_.rec) live_.rec->world->RemoveJoint(*this);
}

}  // namespace engine

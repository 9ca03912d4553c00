/*
 * Finds the light and the shadow child by name, then turns the shadow every frame from their
 * current positions.
 */
#include "game/vehicles/SmoothShadowFollow.h"

#include "engine/core/GameObject.h"
#include "engine/math/Quaternion.h"
#include "engine/platform/Debug.h"

namespace game {

engine::GameObject* SmoothShadowFollow::FindShadow() const {
  engine::Transform* child = transform().Find("smooth");
  return child ? &child->gameObject() : nullptr;
}

void SmoothShadowFollow::Start() {
  LightTarget = engine::GameObject::Find("2DLight");
  mShadow = FindShadow();
}

void SmoothShadowFollow::Update() {
  // Retried while empty, so a light that appears after Start is still picked up.
  if (!LightTarget) LightTarget = engine::GameObject::Find("2DLight");
  if (!LightTarget) {
    engine::Debug::LogWarning("the light object \"2DLight\" was not found");
    return;
  }
  if (!mShadow) mShadow = FindShadow();
  if (!mShadow) {
    engine::Debug::LogWarning("NOT Collider Found");
    return;
  }
  const engine::Vector3 toLight = LightTarget->transform().position() - transform().position();
  engine::Transform& shadow = mShadow->transform();
  // Turns the up axis onto the direction to the light; with the light straight overhead the
  // rotation is identity.
  shadow.SetRotation(engine::Quaternion::FromToRotation(engine::Vector3::up(), toLight));
}

}  // namespace game

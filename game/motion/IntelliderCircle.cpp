/*
 * Aims the child collider at the light each frame, using references cached at start. Either one is
 * searched for again only when its reference is empty. The light comes first, so without it the
 * collider is not looked for in that frame.
 */
#include "game/motion/IntelliderCircle.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/platform/Debug.h"

namespace game {

namespace {

constexpr std::string_view kLight = "2DLight";
constexpr std::string_view kCollider = "collider";

engine::GameObject* ChildCollider(engine::GameObject& self) {
  engine::Transform* child = self.transform().Find(kCollider);
  return child ? &child->gameObject() : nullptr;
}

}  // namespace

void IntelliderCircle::Start() {
  LightTarget = engine::GameObject::Find(kLight);
  mCollider = ChildCollider(gameObject());
}

void IntelliderCircle::Update() {
  if (!LightTarget) {
    LightTarget = engine::GameObject::Find(kLight);
    if (!LightTarget) {
      engine::Debug::LogWarning("{}: no light \"2DLight\" in the scene to turn towards", gameObject().name());
      return;
    }
  }
  if (!mCollider) {
    mCollider = ChildCollider(gameObject());
    if (!mCollider) {
      engine::Debug::LogWarning("NOT Collider Found");
      return;
    }
  }
  const engine::Vector3 to = LightTarget->transform().position() - transform().position();
  // Closer than a millionth of a unit there is no usable direction, so the last rotation stays.
  if (to.sqrMagnitude() < 1e-12f) return;
  // The rotation that carries world up onto the direction: a light straight above gives no turn,
  // one level with the object tips the collider 90 degrees.
  mCollider->transform().SetRotation(
      engine::Quaternion::FromToRotation(engine::Vector3::up(), to.normalized()));
}

}  // namespace game

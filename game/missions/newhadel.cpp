/*
 * Replaces the body's angular velocity with a turn about the y axis on hitting a "jump" object, so
 * earlier spin is dropped, not added to.
 */
#include "game/missions/newhadel.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"

namespace game {

using engine::GameObject;
using engine::Vector3;

void newhadel::OnCollisionEnter(const engine::Collision& collision) {
  GameObject* other = collision.gameObject();
  if (!other || !other->CompareTag("jump")) return;
  if (auto* body = gameObject().GetComponent<engine::Rigidbody>())
    body->SetAngularVelocity(Vector3(0, 20, 0));
}

}  // namespace game
